/*
 * Answers each event of an enemy's state by looking up the next state in a table that belongs to
 * that state. SetOnTransition has to fill the table first, and the DoOn methods then read it
 * through GetNextState. An override can do its own work and still fall back on these answers.
 */
#include "game/enemies/behaviours/enemy_behaviour.h"

#include <stdexcept>

namespace vorn {

// A second row for the same transition throws and leaves the first in force, since try_emplace
// does not overwrite.
void EnemyBehaviour::SetOnTransition(Transition stateTransition, State nextState) {
    if (!transitionToStateDictionary.try_emplace(stateTransition, nextState).second) {
        throw std::invalid_argument("A state has two rows for the same transition");
    }
}

Task<> EnemyBehaviour::BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken) {
    enemyAnimator = std::move(animator);
    return {};
}

Task<> EnemyBehaviour::ForceEndBehaviour() {
    OnEndBehaviour.Raise();
    co_return;
}

Task<State> EnemyBehaviour::DoOnTargetReached(CancellationToken) { co_return GetNextState(Transition::TargetReached); }

Task<State> EnemyBehaviour::DoOnSeePlayer(CancellationToken) { co_return GetNextState(Transition::SeePlayer); }

Task<State> EnemyBehaviour::DoOnStopSeeingPlayer(CancellationToken) {
    co_return GetNextState(Transition::StopSeeingPlayer);
}

Task<State> EnemyBehaviour::DoOnHearNoise(Vec3, Location, CancellationToken) {
    co_return GetNextState(Transition::HearNoise);
}

Task<State> EnemyBehaviour::DoOnAlarm(Vec3 noisePosition, Location noiseLocation, CancellationToken token) {
    // The state that the noise answers with is dropped: only the reaction counts here, and the
    // Alarm row decides.
    co_await DoOnHearNoise(noisePosition, noiseLocation, token);
    co_return GetNextState(Transition::Alarm);
}

Task<State> EnemyBehaviour::DoOnEndState(CancellationToken) { co_return GetNextState(Transition::EndState); }

Task<State> EnemyBehaviour::DoOnCure(CancellationToken) { co_return GetNextState(Transition::Cure); }

State EnemyBehaviour::GetNextState(Transition transition) const {
    const auto row = transitionToStateDictionary.find(transition);
    return row == transitionToStateDictionary.end() ? State::Patrol : row->second;
}

}  // namespace vorn
