#include "game/story/tutorial/controls_tutorial.h"

#include "game/player/interfaces/player.h"

namespace vorn {

void ControlsTutorial::Describe(Schema<ControlsTutorial>& schema) { schema.Inject(&ControlsTutorial::player); }

void ControlsTutorial::BeginWait() {
    tcs.emplace();
    // Not earlier: the sequence must hear of a kill first, or it would go on to the next step.
    killHandler = player->OnKilledByEnemy.Connect(this, &ControlsTutorial::EndTutorial);
}

void ControlsTutorial::EndTutorial() {
    killHandler.Disconnect();
    Settle(false);
}

Task<bool> ControlsTutorial::WaitFor(Event<>& action) {
    return AwaitOutcome(action.Connect(this, &ControlsTutorial::OnAction), {});
}

Task<bool> ControlsTutorial::WaitFor(Event<>& action, Event<>& relayed) {
    return AwaitOutcome(action.Connect(this, &ControlsTutorial::OnAction),
                        relayed.Connect(this, &ControlsTutorial::OnAction));
}

Task<bool> ControlsTutorial::AwaitOutcome(Connection actionHandler, Connection relayHandler) {
    const bool acted = co_await *tcs;
    actionHandler.Disconnect();
    relayHandler.Disconnect();
    co_return acted;
}

void ControlsTutorial::Settle(bool outcome) {
    // A copy, because the step goes on inside the call and may begin its next wait.
    if (const auto wait = tcs) wait->Complete(outcome);
}

}  // namespace vorn
