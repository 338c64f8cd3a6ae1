#pragma once

#include "engine/scene/component.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"

namespace vorn {

/// An enemy behaviour of the kind `Role` that does nothing when the controller drives it, for tests that only need
/// its answers. Its state and mood are the test's own.
template <class Role>
class IdleBehaviour : public Component, public Role {
public:
    void SetOnTransition(Transition, State) override {}
    Task<> BeginBehaviour(Ref<IEnemyAnimator>, CancellationToken) override { return {}; }
    void SetBehaviourFinished() override {}
    Task<> ForceEndBehaviour() override { return {}; }
    Task<State> DoOnTargetReached(CancellationToken) override { return {}; }
    Task<State> DoOnSeePlayer(CancellationToken) override { return {}; }
    Task<State> DoOnStopSeeingPlayer(CancellationToken) override { return {}; }
    Task<State> DoOnHearNoise(Vec3, Location, CancellationToken) override { return {}; }
    Task<State> DoOnAlarm(Vec3, Location, CancellationToken) override { return {}; }
    Task<State> DoOnEndState(CancellationToken) override { return {}; }
    Task<State> DoOnCure(CancellationToken) override { return {}; }
};

}  // namespace vorn
