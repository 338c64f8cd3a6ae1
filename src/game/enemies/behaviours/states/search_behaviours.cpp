/*
 * Covers the states in which the enemy goes to look at a place. The two check states share a base
 * that keeps the destination already set, waits there and then lets EnemyBehaviour give the next
 * state. The search after a chase instead asks the zone data for a waypoint near the last
 * destination and raises it as the new target. Its flag lookingForPlayer is set at the start and
 * cleared by arrival, sight, noise or the end of the state.
 */
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/enemies/behaviours/enemy_behaviour.h"
#include "game/enemies/behaviours/states/core_behaviours.h"

namespace vorn {
namespace {

/// Goes on to the destination that the walker already has, and stands there for a moment.
class CheckLocationBehaviour : public EnemyBehaviour {
public:
    static void Describe(Schema<CheckLocationBehaviour>& schema) {
        schema.Inject(&CheckLocationBehaviour::timeAdapter);
    }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        // IsAgressiveBehaviour decides both the gait and whether the eyes open, so a derived state
        // changes the two together by overriding it.
        animator->StartWalking(IsAgressiveBehaviour());
        if (IsAgressiveBehaviour()) OnOpenEyes.Raise();
        return {};
    }

    /// A wait that outlived its state would end whatever came next, such as a chase.
    void SetBehaviourFinished() override { checking.Restart(); }

    Task<State> DoOnTargetReached(CancellationToken token) override {
        enemyAnimator->StopWalking();
        // Waits on the token of this class, which SetBehaviourFinished cancels, and not on the one
        // passed in. The base is asked for the next state after the wait.
        co_await timeAdapter->Delay(kCheckMilliseconds, checking.Token());
        co_return co_await EnemyBehaviour::DoOnTargetReached(token);
    }

    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override {
        const Ref<IZoneDetector> zoneDetector = Find<IZoneDetector>();
        const Ref<ZoneTrigger> zone = zoneDetector ? zoneDetector->CurrentZone() : nullptr;
        // Only a noise in the location of the current zone becomes the new destination. Without a
        // detector or a zone, or with another location, the noise just goes on to the base.
        if (zone && zone->ZoneLocation() == noiseLocation) OnTargetNewPositionFound.Raise(noisePosition);
        return EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, token);
    }

protected:
    using EnemyBehaviour::EnemyBehaviour;

private:
    // Two seconds.
    static constexpr int kCheckMilliseconds = 2000;

    Ref<ITimeAdapter> timeAdapter;
    CancellationSource checking;
};

class EnemyGoToCheckLocationBehaviour final : public CheckLocationBehaviour, public IEnemyGoToCheckLocationBehaviour {
public:
    EnemyGoToCheckLocationBehaviour() : CheckLocationBehaviour(State::GoToCheckLocation) {}
};

/// Runs there, with open eyes.
class EnemyAggressiveGoToCheckLocationBehaviour final : public CheckLocationBehaviour,
                                                        public IEnemyAggressiveGoToCheckLocationBehaviour {
public:
    EnemyAggressiveGoToCheckLocationBehaviour() : CheckLocationBehaviour(State::AggressiveGoToCheckLocation) {}

    bool IsAgressiveBehaviour() const override { return true; }
};

/// After a chase, walks to one waypoint of a neighbouring zone, by choice one beside a hiding place.
class EnemyLookForPlayerBehaviour final : public EnemyBehaviour, public IEnemyLookForPlayerBehaviour {
public:
    EnemyLookForPlayerBehaviour() : EnemyBehaviour(State::LookForPlayer) {}

    static void Describe(Schema<EnemyLookForPlayerBehaviour>& schema) {
        schema.Inject(&EnemyLookForPlayerBehaviour::zonesDataProvider);
    }

    bool IsAgressiveBehaviour() const override { return true; }
    bool LookingForPlayer() const override { return lookingForPlayer; }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        OnOpenEyes.Raise();
        // Set before the event below, so its listeners already find LookingForPlayer true.
        lookingForPlayer = true;
        // The walker still holds the last target it was given, which after a chase is where the
        // player was last reported. It has to be read before the event below gives a new one.
        const Vec3 lastSeenPosition = animator->EnemyWalker()->Destination();
        // Without a waypoint nothing is raised, and the enemy walks on to the destination it has.
        if (const auto waypoint = zonesDataProvider->GetDestinationToSearch(Find<IZoneDetector>(), lastSeenPosition)) {
            OnTargetNewPositionFound.Raise(waypoint->Position());
        }
        // Walks although IsAgressiveBehaviour is true; here the gait does not follow that answer
        // as it does in the check states.
        animator->StartWalking(false);
        return {};
    }

    void SetBehaviourFinished() override { lookingForPlayer = false; }

    Task<State> DoOnTargetReached(CancellationToken token) override {
        // Cleared before the base is called, so the search already counts as over while the next
        // state is worked out.
        lookingForPlayer = false;
        return EnemyBehaviour::DoOnTargetReached(token);
    }

    Task<State> DoOnSeePlayer(CancellationToken token) override {
        lookingForPlayer = false;
        return EnemyBehaviour::DoOnSeePlayer(token);
    }

    // Raises no target for the noise itself; it ends the search and leaves the answer to the base.
    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override {
        lookingForPlayer = false;
        return EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, token);
    }

private:
    Ref<IZonesDataProvider> zonesDataProvider;
    bool lookingForPlayer = false;
};

}  // namespace

// CheckLocationBehaviour is left out, as it has no state of its own and serves as a base.
void RegisterSearchBehaviours(TypeRegistry& types) {
    types
        .Add<EnemyGoToCheckLocationBehaviour, EnemyAggressiveGoToCheckLocationBehaviour, EnemyLookForPlayerBehaviour>();
}

}  // namespace vorn
