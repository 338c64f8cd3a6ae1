/*
 * Moves enemies between locations in two ways. `EnemyLocationChanger` holds the location an enemy
 * counts as being in; to leave it, the enemy first waits for its follower to come close, then
 * takes a forced location or draws one, and announces it through `OnStartInNewLocation`.
 * `MoveEnemyToPositionOnSeePlayer` reads that location through `ILocationChanger` to decide which
 * enemies it sends walking when its own enemy sees the player.
 */
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/enemy_status.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

/// Carries an enemy, and a follower that travels with it, from one location to another.
class EnemyLocationChanger final : public Component, public ILocationChanger {
public:
    static void Describe(Schema<EnemyLocationChanger>& schema) {
        schema.Field("initialLocation", &EnemyLocationChanger::initialLocation)
            .Field("currentLocation", &EnemyLocationChanger::currentLocation)
            .Field("followerLocationChanger", &EnemyLocationChanger::followerLocationChanger)
            .Field("probabilityGoWherePlayerIs", &EnemyLocationChanger::probabilityGoWherePlayerIs)
            .Inject(&EnemyLocationChanger::player);
    }

    // Inside the class this method hides the type of the same name, hence `vorn::Location`
    // wherever the type stands alone. Before `::` the lookup skips functions, so
    // `Location::Initial` still works.
    vorn::Location Location() const override { return currentLocation; }
    void SetLocation(vorn::Location value) override { currentLocation = value; }
    void SetLocationToInitial() override { currentLocation = initialLocation; }
    void ForceNextLocation(vorn::Location location) override { nextLocation = location; }

    /// Cancelling the token abandons the move.
    Task<> LeaveLocation(CancellationToken token) override {
        // A failed wait leaves both the current location and a forced one untouched, so a later
        // call can try again with the same target.
        if (!co_await WaitForFollower(token)) co_return;
        // The exchange empties the forced location as it is read, so it holds for one move. It is
        // taken even if it equals the current location, which a draw never returns.
        currentLocation = nextLocation ? *std::exchange(nextLocation, std::nullopt) : DrawLocation();
        ChangeLocation(currentLocation);
    }

    // Followers go first, down the whole chain, so the chain must not lead back to this enemy. On
    // a direct call, listeners of the event that read `Location()` still get the old location and
    // must use the argument.
    void ChangeLocation(vorn::Location newLocation) override {
        if (followerLocationChanger) followerLocationChanger->ChangeLocation(newLocation);
        OnStartInNewLocation.Raise(newLocation);
        currentLocation = newLocation;
    }

private:
    static constexpr int kChances = 9;
    static constexpr float kFollowerReach = 0.8f;

    vorn::Location DrawLocation() {
        if (const Ref<ZoneTrigger> zone = player->ZoneDetector()->CurrentZone()) {
            const vorn::Location location = zone->ZoneLocation();
            const bool worthGoing = location != Location::SilentLocation && location != currentLocation;
            // The draw runs from 1 to 9, so the default of 7 follows the player in seven cases out
            // of nine. Otherwise the plain draw below decides, and it may still hit on the
            // player's location.
            if (worthGoing && GetRandom().Range(1, kChances + 1) <= probabilityGoWherePlayerIs) return location;
        }
        // Starting from the current location makes the loop run at least once. It ends only if the
        // range holds some other location.
        vorn::Location drawn = currentLocation;
        while (drawn == currentLocation) drawn = static_cast<vorn::Location>(GetRandom().Range(1, kLastLocation + 1));
        return drawn;
    }

    // A follower that fails this test is not waited for, yet `ChangeLocation` still takes it
    // along.
    static bool CanBeCalled(const SceneObject& follower) {
        return follower.Find<IEnclosableEnemy>() && follower.Find<IKillable>() && StatusOf(follower).IsInPlay();
    }

    /// Answers whether the two can leave.
    Task<bool> WaitForFollower(CancellationToken token) {
        if (!followerLocationChanger || !CanBeCalled(followerLocationChanger->GetObject())) co_return true;
        const Ref<SceneObject> follower = followerLocationChanger->GetObject();
        follower->Require<IEnclosableEnemy>().CallToPosition(GetTransform().Position());

        const Promise<bool> wait;
        const auto giveUp = [wait] { wait.Complete(false); };
        // Reaching a destination is not enough, since the follower may have been walking
        // elsewhere: stopping 0.5 away answers true, stopping 1.2 away answers false and the move
        // is off.
        const auto arrive = [this, wait, follower] {
            wait.Complete(Distance(follower->GetTransform().Position(), GetTransform().Position()) < kFollowerReach);
        };
        // Whichever of these events comes first settles the wait. Each way in which the follower
        // can be diverted, or either enemy stopped, needs its entry here, or the wait could last
        // for ever.
        const std::array connections{
            follower->Require<IEnemyWalker>().OnWalkingDestinationReached.Connect(this, arrive),
            follower->Require<IAI>().OnPlayerSeen.Connect(this, giveUp),
            follower->Require<IKillable>().OnBeKilled.Connect(this, giveUp),
            follower->Require<IEnemyDuty>().OnStopped.Connect(this, giveUp),
            GetObject().Require<IEnemyDuty>().OnStopped.Connect(this, giveUp),
            token.OnCancel(giveUp),
        };
        co_return co_await wait;
    }

    vorn::Location initialLocation = Location::Initial;
    vorn::Location currentLocation = Location::Initial;
    Ref<EnemyLocationChanger> followerLocationChanger;
    /// Out of `kChances`.
    int probabilityGoWherePlayerIs = 7;
    Ref<IPlayer> player;
    std::optional<vorn::Location> nextLocation;
};

/// Whenever this enemy sees the player, it calls those of the others that are in another location to a place.
class MoveEnemyToPositionOnSeePlayer final : public Component {
public:
    static void Describe(Schema<MoveEnemyToPositionOnSeePlayer>& schema) {
        schema.Field("enemiesToMove", &MoveEnemyToPositionOnSeePlayer::enemiesToMove)
            .Required("transformWhereMove", &MoveEnemyToPositionOnSeePlayer::transformWhereMove)
            .Field("locationWhereMove", &MoveEnemyToPositionOnSeePlayer::locationWhereMove);
    }

private:
    void OnCreated() override {
        GetObject().Require<IEnemySeeTarget>().OnTargetSeen.Add(this, &MoveEnemyToPositionOnSeePlayer::CallEnemies);
    }

    void CallEnemies() {
        for (const Ref<SceneObject>& enemy : enemiesToMove) {
            const Ref<ILocationChanger> locationChanger = enemy->Find<ILocationChanger>();
            const Ref<IEnemyWalker> walker = enemy->Find<IEnemyWalker>();
            // Enemies already in that location are left to what they are doing, and those that
            // lack either component are passed over.
            if (locationChanger && walker && locationChanger->Location() != locationWhereMove) {
                walker->MoveToTransform(transformWhereMove, locationWhereMove);
            }
        }
    }

    std::vector<Ref<SceneObject>> enemiesToMove;
    Ref<Transform> transformWhereMove;
    Location locationWhereMove = Location::Initial;
};

}  // namespace

void RegisterLocationChanges(TypeRegistry& types) { types.Add<EnemyLocationChanger, MoveEnemyToPositionOnSeePlayer>(); }

}  // namespace vorn
