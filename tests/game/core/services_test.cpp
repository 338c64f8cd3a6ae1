/*
 * Exercises the game's services through their interfaces: noise reports, the item pool with its
 * placement records, mission progress and the transparency setting. Each group builds a world,
 * resolves the service from it, drives it by direct calls and by letting time run, then reads the
 * effect from scene objects, signals or the log. The item tests share one placement asset between
 * the pool that reads it and the editing calls that change it.
 */
#include <set>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/settings.h"
#include "game/core/items/item_spawn_data.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using enum NoiseIntensity;
using testing::ElementsAre;

// Members are destroyed in reverse order, so the connection goes before the vector that its
// callback fills. Keep listening declared after heard.
class Noise : public GameTest {
protected:
    INoiseManager& noise = world.Resolve<INoiseManager>();
    std::vector<Vec3> heard;
    Connection listening =
        noise.OnNoise.Connect(nullptr, [this](Vec3 at, Location, NoiseIntensity) { heard.push_back(at); });
};

// Shows from pairs of reports when listeners are told. In the second row neither Medium is heard,
// so one alone is too quiet and 2 s are enough to forget it; the single hit in the first row must
// then come from the sum of both. That also shows that a value of 0 still adds the intensity's own
// amount. After an Alarm, a Weak report of 0.5 goes unheard while one of 2 is heard.
TEST_F(Noise, ReportsAddUpAndDecay) {
    struct Case {
        NoiseIntensity first;
        double secondsBetween;
        NoiseIntensity second;
        float value;
        std::size_t timesHeard;
    };
    for (int row = 0; const Case& test : std::vector<Case>{{Medium, 0, Medium, 0, 1},
                                                           {Medium, 2, Medium, 0, 0},
                                                           {Strong, 1, Weak, 0, 2},
                                                           {Strong, 3, Weak, 0, 1},
                                                           {Alarm, 0, Weak, 0.5f, 1},
                                                           {Alarm, 0, Weak, 2, 2},
                                                           {Strong, 0, Silence, 0, 1},
                                                           {Weak, 0, Weak, 9, 1}}) {
        noise.SetToSilence();
        // Cleared after the level is reset, so that a row counts nothing but its own two reports.
        heard.clear();
        noise.AddNoise({}, test.first);
        world.Run(test.secondsBetween);
        noise.AddNoise({}, test.second, test.value);
        EXPECT_EQ(heard.size(), test.timesHeard) << "row " << row;
        ++row;
    }
}

// The one report heard is the first. After 15.1 s nothing of its level of 100 is left for the
// second Weak to build on, and silent mode swallows even an Alarm.
TEST_F(Noise, ALoudLevelIsWipedAfterTheTimeOfItsIntensity) {
    noise.AddNoise({}, Weak, 100);
    world.Run(15.1);
    noise.AddNoise({}, Weak);
    noise.SetSilentMode(true);
    noise.AddNoise({}, Alarm);
    EXPECT_EQ(heard.size(), 1U);
}

// Three volumes meet the falling ball, yet exactly one noise may be heard, at the position of
// Chimes and not at the floor. The template's own volume ignores the ball, and the inactive Gone
// makes no sound.
TEST_F(Noise, AVolumeSoundsAtItsObjectAndThePlayersVolumeIgnoresAThing) {
    world.Spawn(R"(
- template: kit/noisy_floor
  position: [50, 0, 0]
  with: {intensity: Strong}
  components:
    - DoNoiseOnTriggerEnter: {noiseIntensity: Strong, objectThatDoesNoise: Chimes}
    - DoNoiseOnTriggerEnter: {noiseIntensity: Strong, objectThatDoesNoise: Gone}
- {name: Chimes, position: [1, 2, 3]}
- {name: Gone, active: false}
- {position: [50, 1.5, 0], components: [SphereCollider, RigidBody]}
)");
    world.Run(1);
    EXPECT_THAT(heard, ElementsAre(IsNear({1, 2, 3})));
}

// The cup's positions name the shelf by id and are relative to it: [0, 1, 0] on a shelf at x = 10
// becomes [10, 1, 0] in the world. The service's list has an empty entry between its two items,
// which has to be passed over.
class Items : public testing::Test {
protected:
    Items() {
        world.InstallServices();
        world.Spawn("- {name: Shelf, id: test_shelf, position: [10, 0, 0], components: [ItemSpawnHolderInfo]}");
    }

    ItemSpawnLocation& Record() { return world.Assets().Find<ItemSpawnDataAsset>("places")->Items().front(); }
    const std::vector<ItemSpawnPositionData>& Positions() { return Record().ItemData()->Locations().front().positions; }

    GameWorld world{R"(
ItemDataAsset:
  test_cup:
    itemName: cup
    itemTemplate: test/cup
    startItemAmount: 2
    locations:
      - locationAsset: {locationName: Pantry}
        positions: [{position: [0, 1, 0], guid: test_shelf}, {position: [0, 2, 0], guid: test_shelf}]
  test_idea: {itemName: idea, startItemAmount: 1}
  test_spare: {itemName: spare, itemTemplate: test/cup, startItemAmount: 1}
ItemSpawnDataAsset:
  places: {items: [{itemAsset: test_cup}]}
Template:
  test/cup: {}
  services/items:
    components:
      - ItemSourceService: {items: [test_cup, ~, test_idea]}
      - ItemSpawnService
      - ItemsFacade: {itemsSpawnService: ., itemsSourceService: ., itemsSpawnData: places}
)"};
};

TEST_F(Items, ThePoolPlacesTheFirstInstanceHandsOutTheRestAndThenGrows) {
    auto& pool = world.Resolve<IItemsFacade>();
    Record().ItemData()->SetDevMode(true);
    pool.OnStartGame();
    const auto placed = pool.FindGameplayItem("cup");
    EXPECT_TRUE(placed->IsActive());
    EXPECT_THAT(placed->GetTransform().Position(), testing::AnyOf(IsNear({10, 1, 0}), IsNear({10, 2, 0})));

    const auto spare = pool.GetGameplayItem("cup", false, false);
    EXPECT_EQ(spare->Parent()->Name(), "CurrentItems");
    EXPECT_FALSE(spare->IsActive());
    // One of the two starting cups is placed and the other was just handed out, yet a further
    // request still has to yield an active cup.
    const auto made = pool.GetGameplayItem("cup", true, false);
    EXPECT_TRUE(made->IsActive() && !made->Parent());
    EXPECT_EQ(pool.GetGameplayItem("cup", true, true), placed);
    // The idea is on the list but has no template to build an object from, and names are matched
    // with their case, so both requests come back empty.
    EXPECT_FALSE(pool.GetGameplayItem("idea", true, false) || pool.GetGameplayItem("Cup", true, false));
    EXPECT_FALSE(pool.GetItem("spare") || pool.GetGameplayItem("spare", true, false)) << "not on the level's list";
    auto& unlisted = world
                         .Spawn(R"(
- components:
    - ItemSourceService
    - ItemSpawnService
    - ItemsFacade: {itemsSpawnService: ., itemsSourceService: ., itemsSpawnData: places}
)")
                         .Require<IItemsFacade>();
    unlisted.OnStartGame();
    EXPECT_FALSE(unlisted.GetItem("cup") || unlisted.GetGameplayItem("spare", true, false))
        << "an empty list holds none";

    // Each start draws one of the cup's two places again. If the draws were even and independent,
    // twelve would all agree about once in 2048 times. The set is sorted, so the heights can be
    // compared in order.
    std::set<float> heights;
    for (int run = 0; run < 12; ++run) {
        pool.OnStartGame();
        heights.insert(pool.FindGameplayItem("cup")->GetTransform().Position().y);
    }
    EXPECT_THAT(heights, ElementsAre(1, 2));
}

TEST_F(Items, CopiesThatAreLaidOutAndMovedBecomeThePlacesPositions) {
    Record().Clear("Pantry", false);
    ASSERT_EQ(Positions().size(), 2U) << "clearing a place that is not laid out lost its positions";

    EXPECT_TRUE(Record().Spawn("Pantry"));
    EXPECT_FALSE(Record().Spawn("Pantry") || Record().Spawn("Attic"));
    Record().SpawnNew("Pantry");
    Record().Cancel("Pantry");
    EXPECT_EQ(Positions().size(), 2U);

    Record().SpawnAll();
    world.Frames();
    // The first new copy stands at the origin and is put under the shelf at x = 10, so it is
    // stored as 0 - 10 = -10 along with the shelf's id. The second has no holder and keeps its
    // world position. Clearing with true writes the copies back, after the two positions that were
    // there already.
    Record().SpawnNew("Pantry")->Require<ItemEditorInfo>().ParentInNearHolder();
    Record().SpawnNew("Pantry")->GetTransform().SetPosition({4, 5, 6});
    Record().Clear("Pantry", true);
    ASSERT_EQ(Positions().size(), 4U);
    EXPECT_THAT(Positions()[2].position, IsNear({-10, 0, 0}));
    EXPECT_EQ(Positions()[2].guid.id, "test_shelf");
    EXPECT_THAT(Positions()[3].position, IsNear({4, 5, 6}));
    EXPECT_EQ(Positions()[3].guid.id, "");

    world.Spawn("- components: [ItemEditorInfo]");
    world.Frames();
    EXPECT_FALSE(world.GetScene().Find<ItemEditorInfo>(Search::IncludeInactive));
}

// Initialising switches on the objects of the first mission and switches off those of the later
// one, together with their interactables. Begun follows between 0.9 s and 1.1 s. Reaching location
// 3 adds the second mission without taking the first one's objects away.
TEST(Missions, ALocationSwitchesItsMissionOnAndEachDayBringsItsObjects) {
    GameWorld world{R"(
Template:
  services/progress:
    components:
      - GameProgressServiceSeveralMissions:
          progressItems:
            - {chapterName: one, puzzles: [{objectsToSetActive: [t_first]}], achieventEventNamesOnStart: ["", Begun]}
            - {chapterName: menu_play, startLocation: 3, puzzles: [{objectsToSetActive: [t_second], interactables: [t_second]}]}
          customGameModesProperties: [{difficulty: Ghost, days: [{}, {activeObjects: [t_trap]}]}]
)"};
    world.InstallServices();
    world.Spawn(R"(
- {name: First, id: t_first, active: false}
- {name: Second, id: t_second, components: [Interactable]}
- {name: Snare, id: t_trap, active: false}
)");
    auto& progress = world.Resolve<IGameProgressService>();
    auto& settings = world.Resolve<ISettings>();
    auto& events = world.Resolve<ICheckableEventsProvider>();
    settings.SetCurrentGameLifes(3);
    progress.InitializeGame({});
    EXPECT_EQ(world.Logged("Enable progress of game starting at location Initial"), 1);
    EXPECT_TRUE(world.Object("First").IsActive());
    EXPECT_FALSE(world.Object("Second").IsActive() || world.On<IInteractable>("Second").Enabled() ||
                 world.Object("Snare").IsActive());
    world.Run(0.9);
    EXPECT_FALSE(events.IsAchieved("Begun"));
    world.Run(0.2);
    EXPECT_TRUE(events.IsAchieved("Begun"));

    progress.OnStartLocation(Location{4}, {});
    EXPECT_EQ(world.TakeErrors("No mission starts at location 4"), 1);
    progress.OnStartLocation(Location{3}, {});
    EXPECT_TRUE(world.Object("First").IsActive() && world.Object("Second").IsActive() &&
                world.On<IInteractable>("Second").Enabled());
    EXPECT_EQ(world.Logged("StartMission MissionName=menu_play"), 1);
    EXPECT_EQ(world.Logged("Enable progress of game starting at location 3"), 1);
    EXPECT_EQ(world.On<Label>("TransitionTitle").Text(), "Play");

    // The day follows from the lives lost out of 3: with 2 left it is day 1, whose entry activates
    // the snare. With 1 left it is day 2, beyond the list of two entries, so a line is logged and
    // the snare stays as it was.
    for (const int lives : {2, 1}) {
        settings.SetCurrentGameLifes(lives);
        progress.OnStartNewDay();
        EXPECT_TRUE(world.Object("Snare").IsActive());
    }
    EXPECT_EQ(world.Logged("Nothing is listed for day 2"), 1);
}

using Transparency = GameTest;

// The parent's 0.5 would turn 0.7 into 0.35 if it were multiplied in. Opacity is one minus the
// setting, so 0.6 gives 0.4, checked once UpdateTransparency has passed the new value on.
TEST_F(Transparency, APanelFollowsTheSettingWhateverItsParentDoes) {
    world.Spawn(R"(
- components: [Canvas, CanvasGroup: {opacity: 0.5}]
  children: [{name: Panel, components: [CanvasGroup, CanvasGroupTransparentable]}]
)");
    EXPECT_FLOAT_EQ(GroupEffect::At(world.Object("Panel")).opacity, 0.7f);
    world.Resolve<ISettings>().SetTransparency(0.6f);
    world.Resolve<ISettings>().UpdateTransparency();
    EXPECT_FLOAT_EQ(GroupEffect::At(world.Object("Panel")).opacity, 0.4f);
}

}  // namespace

}  // namespace vorn
