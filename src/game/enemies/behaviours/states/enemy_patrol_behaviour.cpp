/*
 * Leads the enemy from waypoint to waypoint by raising positions as new targets. An arrival idles
 * for a random time and then picks the next waypoint, or after enough of them an exit, where the
 * location changer takes the enemy elsewhere. A noise from another location uses the same exit and
 * leaves a position to go on to afterwards. The idle wait is a promise that the countdown, a
 * sighting, a noise or the end of the state can complete.
 */
#include "engine/navigation/nav_agent.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/enemies/behaviours/enemy_behaviour.h"
#include "game/enemies/behaviours/states/core_behaviours.h"

namespace vorn {
namespace {

/// Walks from zone to zone, stands a while at each waypoint, and now and then leaves for another location.
class EnemyPatrolBehaviour final : public EnemyBehaviour, public IEnemyPatrolBehaviour {
public:
    EnemyPatrolBehaviour() : EnemyBehaviour(State::Patrol) {}

    static void Describe(Schema<EnemyPatrolBehaviour>& schema) {
        schema.Field("canChangeZone", &EnemyPatrolBehaviour::canChangeZone)
            .Field("minIdleTime", &EnemyPatrolBehaviour::minIdleTime)
            .Field("maxIdleTime", &EnemyPatrolBehaviour::maxIdleTime)
            .Field("patrolZonesCounterMax", &EnemyPatrolBehaviour::patrolZonesCounterMax)
            .Inject(&EnemyPatrolBehaviour::zonesDataProvider);
    }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        OnBeginPatrol.Raise();
        SetOff();
        return {};
    }

    void SetBehaviourFinished() override {
        // An arrival step may be waiting on the leaving or on the idle time, so both are released.
        leaving.Cancel();
        EndIdle();
    }

    Task<State> DoOnTargetReached(CancellationToken token) override {
        // An arrival outside the escape zone counts as an ordinary one, even with a change of
        // location under way.
        if (changingZone && locationChanger && zonesDataProvider->IsInEscapeZone(zoneDetector, Position())) {
            enemyAnimator->StopWalking();
            const CancellationToken patrolling = leaving.Restart(token);
            co_await locationChanger->LeaveLocation(patrolling);
            changingZone = false;
            patrolZonesCounter = 0;
            // Ending the patrol cancels this token while the location is being left. The throw
            // then keeps the step from sending the enemy on, and the fields above are already
            // reset by that time.
            patrolling.ThrowIfCancelled();
        }
        if (nextPositionForced) {
            // Taken out as it is used, so the position serves once. There is no idle wait before
            // it.
            OnTargetNewPositionFound.Raise(*std::exchange(nextPositionForced, std::nullopt));
        } else {
            co_await WaitInIdleRandomTime();
            // Chosen after the wait, from where the enemy stands by then.
            HeadFor(GetNewDestination());
        }
        enemyAnimator->StartWalking();
        co_return co_await EnemyBehaviour::DoOnTargetReached(token);
    }

    Task<State> DoOnSeePlayer(CancellationToken token) override {
        EndIdle();
        return EnemyBehaviour::DoOnSeePlayer(token);
    }

    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override {
        // Comes first, because the released arrival step raises a waypoint of its own. The noise
        // position raised below then follows it and is the last target given.
        EndIdle();
        if (noiseLocation != Location::SilentLocation) {
            if (IsIn(noiseLocation)) {
                OnPatrolHearNoise.Raise(Distance(noisePosition, Position()));
                // A noise close by takes precedence over leaving. A count already past its limit
                // stays so, and the next ordinary arrival looks for an exit again.
                changingZone = false;
                OnTargetNewPositionFound.Raise(noisePosition);
            } else if (locationChanger && canChangeZone) {
                TravelTo(noisePosition, noiseLocation);
            }
        }
        return EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, token);
    }

private:
    void OnCreated() override {
        zoneDetector = Find<IZoneDetector>();
        // Optional: without it IsIn goes by the current zone, and the steps for leaving are
        // skipped.
        locationChanger = Find<ILocationChanger>();
        if (locationChanger) locationChanger->OnStartInNewLocation.Add(this, &EnemyPatrolBehaviour::OnEnterLocation);
    }

    Vec3 Position() const { return GetTransform().Position(); }

    bool IsIn(Location location) const {
        if (locationChanger) return locationChanger->Location() == location;
        const Ref<ZoneTrigger> zone = zoneDetector->CurrentZone();
        return zone && zone->ZoneLocation() == location;
    }

    void HeadFor(const Ref<ZoneWaypointData>& waypoint) {
        // Without a waypoint no event is raised, and the target stays as it was.
        if (waypoint) OnTargetNewPositionFound.Raise(waypoint->Position());
    }

    void SetOff() {
        changingZone = false;
        // OnEnterLocation can lead here before the first patrol has an animator. The destination
        // is still raised then.
        if (enemyAnimator) {
            enemyAnimator->StartWalking(false);
        } else {
            Log().Warning("{} has changed location before its first patrol", DebugName());
        }
        OnOpenEyes.Raise();
        HeadFor(zonesDataProvider->GetDestinationToPatrol(zoneDetector, Position()));
        patrolZonesCounter = 0;
    }

    Task<> WaitInIdleRandomTime() {
        OnReachPatrolWaypoint.Raise();
        enemyAnimator->StopWalking();
        // The field gets a fresh promise before the old one is cancelled, so whatever the cancel
        // resumes already meets the new one.
        std::exchange(tcsIdle, {}).Cancel();
        CountDown(tcsIdle, GetRandom().Range(minIdleTime, maxIdleTime));
        return tcsIdle.GetTask();
    }

    // Takes its own handle to the promise, so a countdown that outlasts its wait completes the old
    // promise and not that of a later stop.
    Task<> CountDown(Promise<> idle, float seconds) {
        co_await WaitSeconds(seconds);
        idle.Complete();
    }

    /// The waiting arrival step runs to its end inside this call.
    void EndIdle() { Promise<>{tcsIdle}.Complete(); }

    Ref<ZoneWaypointData> GetNewDestination() {
        // The count goes up only if the enemy may change zone. With a limit of 7, the first seven
        // arrivals stay in the location and the eighth, at 8, asks for an exit.
        changingZone = canChangeZone && ++patrolZonesCounter > patrolZonesCounterMax;
        if (changingZone) {
            if (auto exit = zonesDataProvider->GetWaypointToEscapeFromCurrentLocation(zoneDetector)) return exit;
            // No exit was found, so the patrol goes on here. The count is kept, and the next
            // arrival asks again.
            changingZone = false;
        }
        return zonesDataProvider->GetDestinationToPatrol(zoneDetector, Position());
    }

    void TravelTo(Vec3 position, Location location) {
        changingZone = true;
        locationChanger->ForceNextLocation(location);
        // Kept until an arrival step picks it up, normally the one that has just left the
        // location.
        nextPositionForced = position;
        HeadFor(zonesDataProvider->GetWaypointToEscapeFromCurrentLocation(zoneDetector));
        enemyAnimator->StartWalking();
    }

    void OnEnterLocation(Location location) {
        const Ref<ZoneTrigger> zone = zonesDataProvider->GetStartZoneForLocation(zoneDetector, location);
        const Ref<ZoneWaypointData> waypoint = zone ? zone->GetRandomWaypoint() : nullptr;
        // Returns before anything is changed, so without a waypoint the enemy is neither moved nor
        // sent off.
        if (!waypoint) return;
        // The warp and the forced zone must precede SetOff, which picks its destination by the
        // position and the zone detector.
        GetObject().Require<NavAgent>().Warp(waypoint->Position());
        zoneDetector->ForceZone(zone);
        SetOff();
    }

    bool canChangeZone = false;
    float minIdleTime = 2;
    float maxIdleTime = 10;
    int patrolZonesCounterMax = 7;
    Ref<IZonesDataProvider> zonesDataProvider;

    Ref<IZoneDetector> zoneDetector;
    Ref<ILocationChanger> locationChanger;
    int patrolZonesCounter = 0;
    /// On the way to an escape zone, in order to leave the location.
    bool changingZone = false;
    /// A noise in another location, to go on to after arriving there.
    std::optional<Vec3> nextPositionForced;
    Promise<> tcsIdle;
    CancellationSource leaving;
};

}  // namespace

void RegisterPatrolBehaviour(TypeRegistry& types) { types.Add<EnemyPatrolBehaviour>(); }

}  // namespace vorn
