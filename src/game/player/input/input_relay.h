#pragma once

#include <initializer_list>
#include <vector>

#include "engine/async/event.h"

namespace vorn {

class IGameMovementInputView;

/// Copies the handlers of the input manager's events onto the events of a scheme's views, and takes the copies off
/// again. What it copies are the handlers there at the time, so a handler added later acts from the next attach on.
class InputRelay {
public:
    /// An event whose handlers are copied, and the event of a view that they go to.
    struct Route {
        const Event<>& handlers;
        Event<>& target;
    };

    /// Takes off what an earlier attach put on, copies along each route in order, and follows whether `movement` is
    /// held. `owner` is the component on whose behalf the relay listens.
    void Attach(const Tracked& owner, IGameMovementInputView& movement, std::initializer_list<Route> routes);
    void Detach();

    /// Whether the relayed movement input is held: begun and not yet ended.
    bool MovementHeld() const { return moving; }

private:
    /// Handlers that the relay has copied to the event of a view.
    struct Relayed {
        Event<>* target = nullptr;
        Event<> handlers;
    };

    std::vector<Relayed> relayed;
    bool moving = false;
    Connection movementBegan;
    Connection movementEnded;
};

}  // namespace vorn
