/*
 * Checks where zones let an enemy go, which place belongs to which location, and how a keeper and
 * his follower change location together. The graph tests force an enemy into a zone and collect
 * the destinations offered there, without any walking. The location tests start from a shared
 * setup that ends while the keeper is waiting, and each then lets the wait end in a different way.
 */
#include <set>

#include "game/enemies/ai/zones/enemy_player_on_my_zone_behaviour.h"
#include "game/enemies/ai/zones/zone_connector.h"
#include "game/enemies/keeper_level.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class ZoneGraph : public KeeperLevel {
protected:
    using Request = Ref<ZoneWaypointData> (IZonesDataProvider::*)(const Ref<IZoneDetector>&, Vec3);

    // Draws 100 times because a single answer shows one destination among several. The set drops
    // repeats and sorts the paths, so expectations list them alphabetically. The result is
    // dereferenced unchecked, so the provider has to return a waypoint for each draw.
    std::set<std::string> Destinations(const char* from, Request request) {
        Vorn<IZoneDetector>().ForceZone(world.On<ZoneTrigger>(from));
        std::set<std::string> paths;
        for (int draw = 0; draw < 100; ++draw) {
            auto& provider = world.Resolve<IZonesDataProvider>();
            paths.insert((provider.*request)(Vorn<IZoneDetector>(), PositionOf(from))->GetObject().Path());
        }
        return paths;
    }
};

constexpr auto kPatrol = &IZonesDataProvider::GetDestinationToPatrol;
constexpr auto kSearch = &IZonesDataProvider::GetDestinationToSearch;

TEST_F(ZoneGraph, DestinationsFollowOpenConnectionsAndASearchPrefersHidingPlaces) {
    Build();
    EXPECT_THAT(Destinations("Middle", kPatrol), ElementsAre("East/Wardrobe", "East/Waypoint", "West/Waypoint"));
    // East has a hiding place, which displaces its plain waypoint. West has none, so its waypoint
    // remains a valid target for a search.
    EXPECT_THAT(Destinations("Middle", kSearch), ElementsAre("East/Wardrobe", "West/Waypoint"));
    EXPECT_THAT(Destinations("East", kPatrol), ElementsAre("East/Wardrobe", "Middle/Waypoint"));
    EXPECT_THAT(Destinations("West", kSearch), ElementsAre("Middle/Waypoint"));
    // The connector is spawned closed, so opening it adds East to what West can reach.
    world.On<ZoneConnector>("Shortcut").SetConnectorEnabled(true);
    EXPECT_THAT(Destinations("West", kSearch), ElementsAre("East/Wardrobe", "Middle/Waypoint"));
}

TEST_F(ZoneGraph, AConfinedEnemyKeepsToItsZonesAndHearsOnlyAPlayerInThem) {
    Build(R"(- name: Vorn
  template: test/keeper
  components: [AIZoneLimits: {walkableZones: [Middle, West]}, EnemyPlayerOnMyZoneBehaviour: {myZoneLimits: .}])");
    EXPECT_THAT(Destinations("Middle", kPatrol), ElementsAre("West/Waypoint"));
    StartDay();
    // Hides the player from sight, so that the state changes below come from the noise.
    Player().TargetBehaviour()->SetIsVisible(false);
    // The noise is at x = 9 both times, and just the player's zone changes. East is outside the
    // limits and leaves the enemy on patrol, while West is inside and sends it to check.
    for (const auto& [zone, state] : {std::pair{"East", State::Patrol}, {"West", State::GoToCheckLocation}}) {
        PutPlayerAt(PositionOf(zone));
        world.Frames(3);
        MakeNoise({9, 0, 0});
        EXPECT_EQ(StateOf(), state);
    }
    bool strayed = false;
    const Connection watch =
        Vorn<EnemyPlayerOnMyZoneBehaviour>().OnLeaveMyZone.Connect(nullptr, [&] { strayed = true; });
    // The accepted noise lies in East, so following it takes the enemy out of its zones. Leaving
    // them is what puts it back on patrol.
    ASSERT_TRUE(world.RunUntil([&] { return strayed; }));
    EXPECT_EQ(StateOf(), State::Patrol);
}

TEST_F(ZoneGraph, AConfinedEnemyThatHasStrayedGoesHome) {
    Build("- {name: Vorn, template: test/keeper, components: [AIZoneLimits: {walkableZones: [East]}]}");
    // The connection between West and East is closed, yet East is offered: from outside its limits
    // an enemy is sent to a permitted zone regardless of connections.
    EXPECT_THAT(Destinations("West", kPatrol), ElementsAre("East/Wardrobe", "East/Waypoint"));
    EXPECT_THAT(Destinations("West", kSearch), ElementsAre("East/Wardrobe"));
    EXPECT_THAT(Destinations("East", kSearch), ElementsAre("East/Wardrobe"));
}

TEST_F(ZoneGraph, AnEmptyListOfZonesLetsAnEnemyWalkInNone) {
    Build("- {name: Vorn, template: test/keeper, components: [AIZoneLimits: {walkableZones: []}]}");
    EXPECT_THAT(Destinations("Middle", kPatrol), ElementsAre("Middle/Waypoint"));
    EXPECT_THAT(Destinations("Middle", kSearch), ElementsAre("Middle/Waypoint"));
    // Two requests with 100 draws each were made, but 100 errors are expected, so one of the two
    // kinds of request reports the dead end and the other stays silent.
    EXPECT_EQ(world.TakeErrors("ERROR: No puede haber una zona sin conexion a otra"), 100);
}

TEST_F(ZoneGraph, AnEnemyOutsideAllZonesWaitsWithoutAnError) {
    Build("- {name: Vorn, template: cast/vorn, position: [-18, 0, 8]}");
    StartDay();
    MakeNoise({0, 0, 0}, NoiseIntensity::Alarm, Location{3});
    world.Run(1);
    EXPECT_GT(world.Logged("el currentZone es null"), 0);
    EXPECT_GT(world.Logged("no escape zone"), 0);
}

TEST_F(ZoneGraph, TheFirstVolumeDecidesALocation) {
    world.Spawn(R"(
- name: Locations
  components: [LocationsManager: {locationsColliders: [{location: 4, colliders: [Small]}, {location: 1, colliders: [Large]}]}]
  children: [{name: Small, components: [BoxCollider: {size: 2}]}, {name: Large, components: [BoxCollider: {size: 8}]}])");
    // Both boxes are centred on the origin, reaching 1 and 4 metres out. The origin lies in both
    // and the first entry wins with 4, x = 3 lies in the large box alone, and x = 9 lies in
    // neither and yields SilentLocation.
    const auto& locations = world.On<ILocationsManager>("Locations");
    EXPECT_EQ(locations.GetLocationFromPosition({0, 0, 0}), Location{4});
    EXPECT_EQ(locations.GetLocationFromPosition({3, 0, 0}), Location::Initial);
    EXPECT_EQ(locations.GetLocationFromPosition({9, 0, 0}), Location::SilentLocation);
}

/// The keeper stands in his escape zone, and has just called his follower.
class LeavingALocation : public KeeperLevel {
protected:
    // Patrol leads the keeper to the exit for location 4, where he calls the gull. The gull's
    // change of state marks that moment, and up to 90 seconds are allowed for the way there. If it
    // does not come, the fatal assertion keeps the test body from running.
    void SetUp() override {
        Build(R"(- name: Vorn
  template: test/keeper
  components:
    - EnemyLocationChanger: {followerLocationChanger: Gull}
    - EnemyPatrolBehaviour: {canChangeZone: true, patrolZonesCounterMax: 1}
- {name: Gull, template: test/minion})",
              "Vorn, Gull");
        StartDay();
        Vorn<ILocationChanger>().ForceNextLocation(Location{4});
        ASSERT_TRUE(world.RunUntil([&] { return StateOf("Gull") == State::AggressiveGoToCheckLocation; }, 90));
    }

    Location LocationOf(const char* name) { return world.On<ILocationChanger>(name).Location(); }
};

TEST_F(LeavingALocation, HeWaitsForTheFollowerAndBothArrive) {
    // Confirms that he is still waiting, so the change seen next belongs to the follower's
    // arrival.
    EXPECT_EQ(LocationOf("Vorn"), Location::Initial);
    ASSERT_TRUE(world.RunUntil([&] { return LocationOf("Vorn") == Location{4}; }, 10));
    EXPECT_EQ(LocationOf("Gull"), Location{4});
    EXPECT_THAT(PositionOf(), IsNear(PositionOf("Exit4"), 0.5f));
    EXPECT_THAT(PositionOf("Gull"), IsNear(PositionOf("Exit4"), 0.5f));
    EXPECT_TRUE(Walks());
}

TEST_F(LeavingALocation, TheFollowersDeathEndsTheWait) {
    world.On<IEnemyAnimator>("Gull").Explode();
    EXPECT_TRUE(Walks());
    // Walks would also be satisfied by a warp to another place, so the unchanged location shows
    // that he went back to walking instead.
    EXPECT_EQ(LocationOf("Vorn"), Location::Initial);
}

TEST_F(LeavingALocation, TheFollowersCureEndsTheWait) {
    // The cure swaps the gull for the wanderer template, so the keeper's wait has to end although
    // the follower he called is no longer an enemy.
    world.On<IEnemyCurable>("Gull").Cure();
    EXPECT_TRUE(Walks());
    EXPECT_EQ(LocationOf("Vorn"), Location::Initial);
}

TEST_F(LeavingALocation, OneWhoHasLeftHisPatrolIsNotWarpedAway) {
    // Half a metre away and weak, the noise draws him out of his patrol without taking him far
    // from the exit. The 8 seconds that follow give a pending change of location time to show
    // itself.
    MakeNoise(PositionOf() + kRight * 0.5f, NoiseIntensity::Weak);
    ASSERT_EQ(StateOf(), State::GoToCheckLocation);
    world.Run(8);
    EXPECT_EQ(LocationOf("Vorn"), Location::Initial);
}

}  // namespace
}  // namespace vorn
