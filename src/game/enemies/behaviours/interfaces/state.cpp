/*
 * Describes one transition row by its three fields, all required, so that no row leans on the
 * defaults.
 */
#include "game/enemies/behaviours/interfaces/state.h"

namespace vorn {

void StateTransitionState::Describe(Schema<StateTransitionState>& schema) {
    schema.Required("fromState", &StateTransitionState::fromState)
        .Required("transition", &StateTransitionState::transition)
        .Required("toState", &StateTransitionState::toState);
}

}  // namespace vorn
