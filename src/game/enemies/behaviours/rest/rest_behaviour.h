#pragma once

#include "game/enemies/behaviours/enemy_behaviour.h"

namespace vorn {

class RestBehaviour : public EnemyBehaviour, public IEnemyRestBehaviour {
protected:
    RestBehaviour() : EnemyBehaviour(State::Rest) {}
};

/// A rest that a noise ends with the get-up animation, during which further noises go unheard.
class GetUpOnNoiseBehaviour : public RestBehaviour {
public:
    void SetBehaviourFinished() final { OnStopSleeping.Raise(); }
    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) final;

private:
    virtual void OnDisturbed() {}
    virtual bool GoesToNoiseIn(Location) const { return true; }

    bool wakingUp = false;
};

}  // namespace vorn
