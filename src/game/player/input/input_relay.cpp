/*
 * `Attach` records each copied handler set beside its target, and `Detach` undoes exactly those
 * rows, so the target events must outlive the attachment.
 */
#include "game/player/input/input_relay.h"

#include "game/player/input/interfaces/input_views.h"

namespace vorn {

void InputRelay::Attach(const Tracked& owner, IGameMovementInputView& movement, std::initializer_list<Route> routes) {
    Detach();
    for (const Route& route : routes) {
        relayed.push_back({.target = &route.target});
        relayed.back().handlers.AddAll(route.handlers);
        route.target.AddAll(route.handlers);
    }
    movementBegan = movement.OnActionBegin.Connect(&owner, [this] { moving = true; });
    movementEnded = movement.OnActionEnd.Connect(&owner, [this] { moving = false; });
}

void InputRelay::Detach() {
    for (const Relayed& row : relayed) row.target->RemoveAll(row.handlers);
    relayed.clear();
    movementBegan.Disconnect();
    movementEnded.Disconnect();
    // Nothing listens for the end of the movement any more, so a held state would otherwise
    // persist.
    moving = false;
}

}  // namespace vorn
