#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"

namespace vorn {

/// The base of every state of an enemy: it does nothing, and answers each event from its rows of the transition table.
/// An event without a row answers `Patrol`. An override that ends as cancelled gives no answer.
class EnemyBehaviour : public Component, public virtual IEnemyBehaviour {
public:
    State MyState() const final { return myState; }
    bool IsAgressiveBehaviour() const override { return false; }

    void SetOnTransition(Transition stateTransition, State nextState) final;
    /// May come twice without a `SetBehaviourFinished` in between.
    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override;
    void SetBehaviourFinished() override {}
    Task<> ForceEndBehaviour() override;

    Task<State> DoOnTargetReached(CancellationToken token) override;
    Task<State> DoOnSeePlayer(CancellationToken token) override;
    Task<State> DoOnStopSeeingPlayer(CancellationToken token) override;
    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override;
    /// Reacts as to a noise first.
    Task<State> DoOnAlarm(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override;
    Task<State> DoOnEndState(CancellationToken token) override;
    Task<State> DoOnCure(CancellationToken token) override;

protected:
    explicit EnemyBehaviour(State state) : myState(state) {}

    /// Empty until the first begin.
    Ref<IEnemyAnimator> enemyAnimator;

private:
    State GetNextState(Transition transition) const;

    State myState;
    std::map<Transition, State> transitionToStateDictionary;
};

}  // namespace vorn
