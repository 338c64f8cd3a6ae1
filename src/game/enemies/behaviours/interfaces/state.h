#pragma once

#include "engine/scene/world.h"

namespace vorn {

/// What an enemy is doing. Each state has a behaviour; `InDrugs` shares that of `Rest`.
enum class State { Patrol, FollowPlayer, GoToCheckLocation, AggressiveGoToCheckLocation, LookForPlayer, Rest, InDrugs };

/// What can happen to an enemy.
enum class Transition { SeePlayer, StopSeeingPlayer, HearNoise, Alarm, TargetReached, EndState, Cure };

/// One row of an enemy's state machine.
struct StateTransitionState {
    static void Describe(Schema<StateTransitionState>& schema);

    State fromState = State::Patrol;
    Transition transition = Transition::SeePlayer;
    State toState = State::Patrol;
};

}  // namespace vorn
