/*
 * Checks how enemies deal with doors, searched hiding places and a pen gate. BeginWithDoor builds
 * a wall at x = 4 with one door and puts Vorn on the near side; a noise made behind the wall then
 * draws him through, and his position along x tells how far he has come. Other tests lay out their
 * own scene through Begin, and daysEnded tells when the player was caught.
 */
#include "game/enemies/behaviours/interfaces/enemy_doors.h"

#include "engine/physics/collider.h"
#include "game/enemies/cast_level.h"
#include "game/player/interfaces/movement.h"

namespace vorn {
namespace {

class EnemyDoors : public CastLevel {
protected:
    /// A wall across the yard at x = 4, with one doorway in it.
    void BeginWithDoor(std::string_view door, float width = 1.2f, std::string_view with = "{}") {
        // Has to equal the length written into the two colliders below. For a doorway of 1.2 each
        // half is centred at (1.2 + 10) / 2 = 5.6 and so starts 0.6 from the middle.
        constexpr float kWallLength = 10;
        Begin(fmt::format(R"(
- {{position: [4, 1.5, {0}], components: [BoxCollider: {{size: [0.3, 3, 10]}}]}}
- {{position: [4, 1.5, -{0}], components: [BoxCollider: {{size: [0.3, 3, 10]}}]}}
- {{name: Door, template: kit/{1}, with: {2}, position: [4, 0, 0], rotation: [0, 90, 0]}}
- {{name: Vorn, template: cast/vorn, with: {{start: Middle/Waypoint}}}}
)",
                          (width + kWallLength) / 2, door, with));
        hearing = world.Resolve<INoiseManager>().OnNoise.Connect(nullptr, [this] { ++noises; });
    }

    IEnemyDoorTrigger& Doorway() { return world.On<IEnemyDoorTrigger>("Doorway"); }
    bool IsOpen() { return Doorway().Door()->IsOpen(); }

    // The door has to open while he is still in front of the wall and to close only once he is
    // through, after which he walks on towards the noise at x = 9. A failed ASSERT leaves this
    // helper but not the test that called it.
    void ExpectHePassesAndCloses() {
        MakeNoise({9, 0, 0});
        ASSERT_TRUE(world.RunUntil([&] { return IsOpen(); }, 6));
        EXPECT_LT(PositionOf().x, 3.5f);
        ASSERT_TRUE(world.RunUntil([&] { return !IsOpen(); }, 6));
        EXPECT_GT(PositionOf().x, 4.8f);
        EXPECT_TRUE(world.RunUntil([&] { return PositionOf().x > 8; }, 6));
    }

    int noises = 0;
    Connection hearing;
};

TEST_F(EnemyDoors, HeOpensAndClosesADoorSilentlyWhereThePlayerIsHeard) {
    BeginWithDoor("enemy_door");
    ExpectHePassesAndCloses();
    EXPECT_EQ(noises, 1) << "only the one that he went to check";
    for (int use = 0; use < 2; ++use) world.Finish(world.On<IInteractable>("Leaf").Interact({}));
    EXPECT_GT(noises, 1);
}

TEST_F(EnemyDoors, HeUsesADoubleDoorAsOne) {
    BeginWithDoor("enemy_double_door", 2.4f);
    ExpectHePassesAndCloses();
    EXPECT_FALSE(world.On<IOpenClose>("WingR").IsOpen());
}

// The door is open when the chase begins and is shut only once he follows the player, so opening
// it again has to happen during the chase. The ended day shows that he also reached the player.
TEST_F(EnemyDoors, HeChasesThroughADoorThatIsShutInHisFace) {
    BeginWithDoor("enemy_metal_door");
    auto& door = *Doorway().Door();
    door.SetOpen(true, false);
    PutPlayerAt({7, 0, 0});
    MakeNoise({7, 0, 0});
    ASSERT_TRUE(Reaches(State::FollowPlayer, 2));
    door.SetClosed(true, false);
    EXPECT_TRUE(world.RunUntil([&] { return IsOpen(); }, 5));
    EXPECT_TRUE(world.RunUntil([&] { return daysEnded == 1; }, 15));
}

// Achieving the event is not enough to let him through: he stays out until the player has used the
// leaf. The second noise is needed because the first lies 15 s back.
TEST_F(EnemyDoors, HeNeitherPassesNorTriesALockedDoor) {
    BeginWithDoor("enemy_locked_door");
    Events().Achieve("Unlocked");
    MakeNoise({9, 0, 0});
    EXPECT_FALSE(world.RunUntil([&] { return IsOpen() || PositionOf().x > 4; }, 15));
    EXPECT_TRUE(world.Finish(world.On<IInteractable>("Leaf").Interact({})));
    MakeNoise({9, 0, 0});
    EXPECT_TRUE(world.RunUntil([&] { return PositionOf().x > 8; }));
}

TEST_F(EnemyDoors, ATwoWayDoorOpensAwayFromTheNearestSide) {
    BeginWithDoor("enemy_swing_door", 1.2f, "{front: [1, 0, 0], back: [-1, 0, 0]}");
    Starter().StopEnemies();
    auto& door = world.On<IInteractableByEnemy>("Leaf");
    // Called from near the front point, the leaf's centre swings below x = 3.6, and from near the
    // back point above 4.4. The second call of each round shuts the door again, so the next side
    // starts from a closed leaf.
    for (const float side : {1.0f, -1.0f}) {
        world.Finish(door.InteractByEnemy({side * 0.99f, 0, 0.1f}, {}));
        EXPECT_LT((world.On<Collider>("Leaf").GetBounds().Center().x - 4) * side, -0.4f);
        world.Finish(door.InteractByEnemy({}, {}));
    }
    EXPECT_THAT(door.GetClosestPositionToInteract(Vorn<IEnemyWalker>()), IsNear(PositionOf()));

    // Without a side to open away from, it turns to no rotation at all.
    world.Spawn(R"(
- name: Sideless
  template: kit/enemy_swing_door
  position: [-4, 0, 6]
  overrides: {Leaf: {components: [InteractableByEnemyOpenCloseBidirectional: {doorRotations: []}]}}
)");
    auto& sideless = world.On<IInteractableByEnemy>("Sideless/Leaf");
    const Vec3 closed = world.On<Collider>("Sideless/Leaf").GetBounds().Center();
    world.Finish(sideless.InteractByEnemy({0, 0, 1}, {}));
    // The door counts as open although its leaf has not moved.
    EXPECT_TRUE(world.On<IOpenClose>("Sideless/Leaf").IsOpen());
    EXPECT_THAT(world.On<Collider>("Sideless/Leaf").GetBounds().Center(), IsNear(closed, 0.01f));
}

TEST_F(EnemyDoors, AnEnemyWithoutHandsLeavesTheDoorAlone) {
    Begin(R"(
- {position: [4, 1.5, 5.6], components: [BoxCollider: {size: [0.3, 3, 10]}]}
- {position: [4, 1.5, -5.6], components: [BoxCollider: {size: [0.3, 3, 10]}]}
- {name: Door, template: kit/enemy_door, position: [4, 0, 0], rotation: [0, 90, 0]}
- {name: Vorn, template: cast/vorn, with: {start: Middle/Waypoint}, without: [EnemyInteractor]}
)");
    MakeNoise({9, 0, 0});
    world.Run(10);
    EXPECT_FALSE(IsOpen());
}

// While someone crosses, the volume is 0.5 larger along x and z. Init comes in just that state and
// must not take the enlarged size for the normal one; otherwise the size after he has left would
// differ from the one read at the start.
TEST_F(EnemyDoors, ADoorwayKeepsItsSizeOverANewDayWithSomeoneInside) {
    BeginWithDoor("enemy_door");
    auto& volume = world.On<BoxCollider>("Doorway");
    const Vec3 empty = volume.Size();
    MakeNoise({9, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return Doorway().IsSomeoneCrossing(); }));
    EXPECT_THAT(volume.Size(), IsNear(empty + Vec3{0.5f, 0, 0.5f}));

    Doorway().Init();
    ASSERT_TRUE(world.RunUntil([&] { return PositionOf().x > 7; }));
    EXPECT_FALSE(Doorway().IsSomeoneCrossing());
    EXPECT_THAT(volume.Size(), IsNear(empty));
}

class SearchedPlaces : public CastLevel, public testing::WithParamInterface<const char*> {};

// The chase has to begin before the player hides. He is then moved inside and is no longer
// visible, yet the day still ends, so a hiding place entered during a chase does not help him.
TEST_P(SearchedPlaces, AreTornOpenInAChase) {
    Begin(fmt::format(R"(
- {{name: Vorn, template: cast/vorn, with: {{start: Middle/Waypoint}}}}
- {{template: {}, position: [0, 0, -9], rotation: [0, 20, 0]}}
)",
                      GetParam()));
    world.Finish(world.On<IInteractable>("Lid").Interact({}));
    PutPlayerAt({0.4f, 0, -8});
    MakeNoise({0.4f, 0, -8});
    ASSERT_TRUE(Reaches(State::FollowPlayer, 2));
    world.Finish(Player().BendDown({}));
    Player().PlayerMovement()->SetCharacterControllerPositionAndRotation({0, 0.45f, -9}, {});
    ASSERT_TRUE(world.RunUntil([&] { return !Player().TargetBehaviour()->IsVisible(); }, 2));
    EXPECT_TRUE(world.RunUntil([&] { return daysEnded == 1; }, 20));
}

INSTANTIATE_TEST_SUITE_P(Kit, SearchedPlaces, testing::Values("kit/searched_wardrobe", "kit/searched_chest"));

TEST_F(EnemyDoors, TheBellCallsTheGannetIntoThePenAndTheGateKeepsItThere) {
    Begin(R"(
- {name: Pen, template: kit/pen, position: [4, 0, -4]}
- {name: Gannet, template: cast/gannet, with: {start: West/Waypoint, trough: Pen/Trough}}
)",
          "Gannet");
    world.Finish(world.On<IInteractable>("FeedBell").Interact({}));
    ASSERT_TRUE(Takes("Gannet", "BirdFeed", 15));
    auto& gate = world.On<IInteractable>("Gate");
    world.Finish(gate.Interact({}));
    // The pen is centred at [4, 0, -4], and more than 2.5 from there counts as outside. The same
    // wait of 60 s is used with the gate shut and open, so the second result shows that the bird
    // would have left in that time.
    const auto isOut = [&] { return Distance(PositionOf("Gannet"), {4, 0, -4}) > 2.5f; };
    EXPECT_FALSE(world.RunUntil(isOut, 60));
    world.Finish(gate.Interact({}));
    EXPECT_TRUE(world.RunUntil(isOut, 60));
}

}  // namespace
}  // namespace vorn
