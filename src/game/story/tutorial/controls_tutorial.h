#pragma once

#include "engine/scene/component.h"
#include "game/core/interfaces/run.h"

namespace vorn {

class IPlayer;

/// One step of the tutorial. Its sequence answers false when it was cut short.
class ControlsTutorial : public Component, public virtual IGame {
public:
    static void Describe(Schema<ControlsTutorial>& schema);

    /// Ends the step's wait with false.
    void EndTutorial();
    void QuitTutorial() { EndTutorial(); }

protected:
    /// From here on the step can be quit, even while it still sets things up for `WaitFor`.
    void BeginWait();
    /// True when the action comes, false when the step is quit first.
    Task<bool> WaitFor(Event<>& action);
    /// `relayed` is the input manager's event for that control, which reaches a scheme chosen during the wait.
    Task<bool> WaitFor(Event<>& action, Event<>& relayed);

private:
    Task<bool> AwaitOutcome(Connection actionHandler, Connection relayHandler);
    void OnAction() { Settle(true); }
    void Settle(bool outcome);

    Ref<IPlayer> player;
    std::optional<Promise<bool>> tcs;
    Connection killHandler;
};

}  // namespace vorn
