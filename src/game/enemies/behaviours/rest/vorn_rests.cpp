/*
 * Runs the rests that are tied to spots in the level. `BeginBehaviour` opens the eyes and sends
 * the enemy to a spot that has just been switched on; an event of the clip there calls
 * `PrimaryRestState`, which closes the eyes and marks him as settled. One rest then counts down to
 * an errand at a second kind of spot and returns, while the other stays and begins to catch. The
 * flags `resting`, `primaryRestState` and `wakingUp` carry this across awaits, so code that
 * resumes after a clip has to look at them again.
 */
#include "game/enemies/behaviours/rest/vorn_rests.h"

#include "game/enemies/ai/animation/vorn_objects_animation_manager.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/interfaces/hits.h"

namespace vorn {
namespace {

constexpr float kAtTheSpotDistance = 1.5f;

/// Goes about his business: a long rest at one of the primary spots, a short errand at a secondary one, and so on.
class EnemyRestVornBehaviour final : public SpotRestBehaviour {
public:
    static void Describe(Schema<EnemyRestVornBehaviour>& schema) {
        using Self = EnemyRestVornBehaviour;
        schema.Base<SpotRestBehaviour>()
            .Field("beginRestAnimationPositions", &Self::beginRestAnimationPositions)
            .Field("secondaryAnimationPositions", &Self::secondaryAnimationPositions)
            .Field("waitToSecondarySeconds", &Self::waitToSecondarySeconds)
            .Required("vornObjectsAnimationManager", &Self::vornObjectsAnimationManager);
    }

    void SetBehaviourFinished() override {
        SpotRestBehaviour::SetBehaviourFinished();
        // Otherwise the errand's clips could end after he has left the rest and send him to a
        // primary spot.
        errandDone.Disconnect();
        vornObjectsAnimationManager->InactiveObjectOnHand();
    }

    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override {
        if (wakingUp) co_return MyState();
        OnStopSleeping.Raise();
        // When he is not settled, he is on his feet already and needs no clip.
        if (primaryRestState) co_await PlayChangeToWalk();
        OnTargetNewPositionFound.Raise(noisePosition);
        co_return co_await EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, token);
    }

    Task<State> DoOnSeePlayer(CancellationToken token) override {
        // While he gets up, the base answers `MyState` and the sighting counts for nothing, so the
        // errand is left alone. Otherwise it is cut, or its end would send him off to rest again.
        if (!wakingUp) errandDone.Disconnect();
        return SpotRestBehaviour::DoOnSeePlayer(token);
    }

private:
    static void Hide(const std::vector<Spot>& spots) {
        for (const Spot& spot : spots) spot->GetObject().SetActive(false);
    }

    void HideSpots() override {
        Hide(beginRestAnimationPositions);
        Hide(secondaryAnimationPositions);
    }

    Spot ShowOneOf(const std::vector<Spot>& spots) {
        if (spots.empty()) {
            Log().Warning("{} has no spot to rest at", DebugName());
            return nullptr;
        }
        // Hides just the group it picks from: a spot shown earlier from the other group stays on.
        Hide(spots);
        const Spot& spot = spots[GetRandom().Index(spots.size())];
        spot->GetObject().SetActive(true);
        return spot;
    }

    void BeginRest() override {
        countDownPrimaryRest = waitToSecondarySeconds;
        BeginRestLoop();
    }

    void BeginRestLoop() {
        errandDone.Disconnect();
        if (const Spot spot = ShowOneOf(beginRestAnimationPositions)) HeadFor(spot);
    }

    void OnFrame() override {
        if (!primaryRestState || wakingUp) return;
        // Time runs while he is settled, not while he walks or gets up. With
        // `waitToSecondarySeconds` at 20 and steps of 0.5, the 40th frame reaches 0 and starts the
        // errand; with the default of 0, the first settled frame does.
        countDownPrimaryRest -= GetClock().Step();
        if (countDownPrimaryRest > 0) return;
        primaryRestState = false;
        // Refilled here because `BeginRestLoop`, which leads to the next long rest, does not do
        // it.
        countDownPrimaryRest = waitToSecondarySeconds;
        DoSecondaryRest();
    }

    Task<> DoSecondaryRest() {
        const Spot spot = ShowOneOf(secondaryAnimationPositions);
        co_await PlayChangeToWalk();
        // The rest may have been left during the clip. Going on would then send him to a spot
        // while another state is in charge.
        if (!resting) co_return;
        // Without a secondary spot he still gets up, and then picks a primary one anew.
        if (!spot) {
            BeginRestLoop();
            co_return;
        }
        errandDone = spot->OnAnimationDone.Connect(this, &EnemyRestVornBehaviour::BeginRestLoop);
        HeadFor(spot);
    }

    bool OpensEyesOnGettingUp() const override {
        // Looked up after the clip, since he may have died or been shocked meanwhile. If either
        // component is missing, his eyes stay closed too.
        const Ref<IKillable> killable = Find<IKillable>();
        const Ref<IElectrocutable> electrocutable = Find<IElectrocutable>();
        return killable && killable->IsAlive() && electrocutable && !electrocutable->Electrocuted();
    }

    std::vector<Spot> beginRestAnimationPositions;
    std::vector<Spot> secondaryAnimationPositions;
    /// Counted from the moment when his eyes close.
    float waitToSecondarySeconds = 0;
    Ref<VornObjectsAnimationManager> vornObjectsAnimationManager;
    float countDownPrimaryRest = 0;
    Connection errandDone;
};

}  // namespace

void SpotRestBehaviour::Describe(Schema<SpotRestBehaviour>& schema) {
    // The clip's event finds `PrimaryRestState` by this string, so the two must agree.
    schema.Required("changeToWalkClip", &SpotRestBehaviour::changeToWalkClip)
        .Method("PrimaryRestState", &SpotRestBehaviour::PrimaryRestState);
}

Task<> SpotRestBehaviour::BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) {
    EnemyBehaviour::BeginBehaviour(animator, token);
    resting = true;
    animator->StartWalking(false);
    OnOpenEyes.Raise();
    BeginRest();
    return {};
}

void SpotRestBehaviour::SetBehaviourFinished() {
    OnStopSleeping.Raise();
    resting = false;
    primaryRestState = false;
    wakingUp = false;
    HideSpots();
}

Task<State> SpotRestBehaviour::DoOnSeePlayer(CancellationToken token) {
    if (wakingUp) co_return MyState();
    if (primaryRestState) co_await PlayChangeToWalk();
    co_return co_await EnemyBehaviour::DoOnSeePlayer(token);
}

void SpotRestBehaviour::HeadFor(const Spot& spot) {
    OnTargetNewPositionFound.Raise(spot->TransformWhereDoAnimation()->Position());
}

Task<> SpotRestBehaviour::PlayChangeToWalk() {
    {
        // The inner scope releases `wakingUp` before the eyes open. Otherwise a sighting that
        // follows at once would be dropped by the guard in `DoOnSeePlayer`.
        const ScopedFlag gettingUp{wakingUp};
        co_await enemyAnimator->PlayCustomAnimation({changeToWalkClip}, true);
    }
    primaryRestState = false;
    if (OpensEyesOnGettingUp()) OnOpenEyes.Raise();
}

void SpotRestBehaviour::PrimaryRestState() {
    // The clip may run on after the enemy has been roused.
    if (!resting) return;
    // Closing the eyes also asks for catching to be switched off, so `OnSettled`, which may begin
    // catching again, has to come after it.
    OnCloseEyes.Raise();
    primaryRestState = true;
    OnSettled();
}

void EnemyRestSuperVornBehaviour::Describe(Schema<EnemyRestSuperVornBehaviour>& schema) {
    schema.Base<SpotRestBehaviour>()
        .Required("beginRestAnimationPosition", &EnemyRestSuperVornBehaviour::beginRestAnimationPosition)
        .Field("hearNoiseAnimationClips", &EnemyRestSuperVornBehaviour::hearNoiseAnimationClips);
}

Task<State> EnemyRestSuperVornBehaviour::DoOnHearNoise(Vec3 noisePosition, Location noiseLocation,
                                                       CancellationToken token) {
    if (wakingUp) co_return MyState();
    // He stirs without being roused: `primaryRestState` is kept, and neither open eyes nor a walk
    // is asked for here.
    co_await enemyAnimator->PlayCustomAnimation(hearNoiseAnimationClips, false);
    co_return co_await EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, token);
}

Task<> EnemyRestSuperVornBehaviour::ForceEndBehaviour() {
    // Plays whether or not he has settled, and opens his eyes before the base ends the behaviour.
    co_await PlayChangeToWalk();
    co_await EnemyBehaviour::ForceEndBehaviour();
}

void EnemyRestSuperVornBehaviour::BeginRest() {
    OnStartSleeping.Raise();
    beginRestAnimationPosition->GetObject().SetActive(true);
    const Vec3 spot = beginRestAnimationPosition->TransformWhereDoAnimation()->Position();
    // A distance of exactly 1.5 raises nothing, one of 4 does. He is sent to the spot in both
    // cases.
    if (Distance(spot, GetTransform().Position()) > kAtTheSpotDistance) OnGoBackToSleep.Raise();
    HeadFor(beginRestAnimationPosition);
}

void EnemyRestSuperVornBehaviour::HideSpots() { beginRestAnimationPosition->GetObject().SetActive(false); }

void EnemyRestSuperVornBehaviour::OnSettled() { GetObject().Require<IEnemyPlayerCatcher>().BeginAbility(); }

void RegisterVornRests(TypeRegistry& types) { types.Add<EnemyRestVornBehaviour, EnemyRestSuperVornBehaviour>(); }

}  // namespace vorn
