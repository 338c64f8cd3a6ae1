/*
 * Wakes a sleeper: listeners hear of it before the get-up clip, `wakingUp` drops noises during it,
 * and open eyes and the walk are asked for after it.
 */
#include "game/enemies/behaviours/rest/rest_behaviour.h"

namespace vorn {

Task<State> GetUpOnNoiseBehaviour::DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) {
    if (wakingUp) co_return MyState();
    OnDisturbed();
    OnStopSleeping.Raise();
    {
        const ScopedFlag gettingUp{wakingUp};
        co_await enemyAnimator->GetUp(token);
    }
    OnOpenEyes.Raise();
    if (GoesToNoiseIn(noiseLocation)) OnTargetNewPositionFound.Raise(noisePosition);
    co_return co_await EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, token);
}

}  // namespace vorn
