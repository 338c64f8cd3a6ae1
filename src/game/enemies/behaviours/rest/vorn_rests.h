#pragma once

#include "game/enemies/behaviours/hooks/enemy_triggers.h"
#include "game/enemies/behaviours/rest/rest_behaviour.h"

namespace vorn {

/// A rest at a spot of the level. The enemy walks there with open eyes, and an event of the spot's clip closes them.
class SpotRestBehaviour : public RestBehaviour {
public:
    static void Describe(Schema<SpotRestBehaviour>& schema);

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) final;
    void SetBehaviourFinished() override;
    Task<State> DoOnSeePlayer(CancellationToken token) override;

protected:
    using Spot = Ref<EnemyDoAnimationOnTriggerEnter>;

    void HeadFor(const Spot& spot);
    Task<> PlayChangeToWalk();

    /// From the begin until the behaviour is left.
    bool resting = false;
    /// Settled at the spot, with closed eyes.
    bool primaryRestState = false;
    bool wakingUp = false;

private:
    virtual void BeginRest() = 0;
    virtual void HideSpots() = 0;
    virtual void OnSettled() {}
    virtual bool OpensEyesOnGettingUp() const { return true; }

    void OnCreated() final { HideSpots(); }
    void PrimaryRestState();

    ClipRef changeToWalkClip;
};

/// Sleeps at his one spot, where a noise only makes him stir: his rows decide whether he leaves it.
class EnemyRestSuperVornBehaviour final : public SpotRestBehaviour {
public:
    static void Describe(Schema<EnemyRestSuperVornBehaviour>& schema);

    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override;
    Task<> ForceEndBehaviour() override;

    /// A rest has begun some way from the spot.
    Event<> OnGoBackToSleep;

private:
    void BeginRest() override;
    void HideSpots() override;
    void OnSettled() override;

    Spot beginRestAnimationPosition;
    std::vector<ClipRef> hearNoiseAnimationClips;
};

}  // namespace vorn
