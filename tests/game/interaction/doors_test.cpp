/*
 * Opens and closes doors of several kinds, by the player's keys or by direct calls, and checks the
 * pose of the leaf, the reported state and the effect on navigation. Pose and state are checked
 * together because a motion takes time and can be interrupted, failed or cancelled on the way.
 */
#include "engine/navigation/nav_obstacle.h"
#include "game/interaction/doors/interactable_double_door_basic.h"
#include "game/interaction/props_fixture.h"

namespace vorn {
namespace {

class Doors : public PropsTest {
protected:
    // Wrapped to half a turn either way, so a leaf at 265 degrees reads as -95.
    float Yaw(std::string_view leaf) { return Wrap180(PoseOf(leaf).LocalEuler().y); }
};

TEST_F(Doors, OpensUnderTheCrosshairAndLetsThePlayerThrough) {
    world.Spawn("- {template: kit/door, position: [0, 0, 1.5]}");
    auto& door = world.On<IOpenClose>("Leaf");
    const int& opened = Count(door.OnOpen);
    Hold(Key::W, 1);
    // The closed leaf at 1.5 must stop the player, or walking through later would prove nothing.
    EXPECT_LT(Position().z, 1.3f);

    Press(Key::E, 0.1);
    EXPECT_TRUE(door.IsOpen());
    // The task has its result at once, without the clock running, and the count of openings below
    // stays at 1.
    EXPECT_TRUE(Use("Leaf").Result()) << "a use while it moves does nothing";
    world.Run(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Played("DoorWoodOpen"), 1);
    EXPECT_NEAR(Yaw("Leaf"), -95, 0.01f);
    EXPECT_TRUE(world.On<NavObstacle>("Leaf").IsCarving());
    Hold(Key::W, 1);
    EXPECT_GT(Position().z, 3);
}

TEST_F(Doors, TheNewestMotionOrSnapDecidesPoseAndState) {
    world.Spawn("- {template: kit/door, position: [0, 0, 5]}");
    auto& door = world.On<IOpenClose>("Leaf");
    // Starts one change, breaks in after 0.2 seconds with another, and expects the second to
    // decide the angle, the state and the carving. A late end of the first would show within the
    // second that follows.
    const auto interrupt = [&](const std::function<void()>& first, const std::function<void()>& second, bool open) {
        first();
        world.Run(0.2);
        second();
        world.Run(1);
        EXPECT_EQ(door.IsOpen(), open);
        EXPECT_NEAR(Yaw("Leaf"), open ? -95 : 0, 0.01f);
        EXPECT_EQ(world.On<NavObstacle>("Leaf").IsCarving(), open);
    };
    interrupt([&] { Use("Leaf"); }, [&] { door.SetClosed(true, false); }, false);
    interrupt([&] { door.SetOpen(true, true); }, [&] { door.SetClosed(true, true); }, false);
    // The door is already closed here, so the request to close must not block the use that
    // follows.
    interrupt([&] { door.SetClosed(true, true); }, [&] { Use("Leaf"); }, true);
}

TEST_F(Doors, AFailingListenerLeavesItUsable) {
    world.Spawn("- {template: kit/door, position: [0, 0, 5]}");
    Connection fault =
        world.On<IInteractable>("Leaf").OnInteract.Connect(nullptr, [] { throw std::runtime_error("x"); });
    EXPECT_THROW(world.Finish(Use("Leaf")), std::runtime_error);
    fault.Disconnect();
    world.Finish(Use("Leaf"));
    // Closed again after the second use, so the first had counted as an opening in spite of the
    // exception; otherwise the leaf would now stand at -95.
    EXPECT_NEAR(Yaw("Leaf"), 0, 0.01f);
}

TEST_F(Doors, AnAutomaticOneReadsClosedThroughout) {
    world.Spawn(R"(- {name: Hatch, components: [InteractableOpenClose:
        {doorTransform: ., positionOpen: [0, 2, 0], rotationOpen: [0, 90, 0], openAndCloseAutomatic: true}]})");
    const Task<bool> use = Use("Hatch");
    world.Run(1);
    EXPECT_THAT(PoseOf("Hatch").Position(), IsNear({0, 2, 0}));
    // Raised by 2 and still reported as closed, because it will come back by itself. The task of
    // the use ends only after the return.
    EXPECT_FALSE(world.On<IOpenClose>("Hatch").IsOpen());
    world.Finish(use, 1.1);
    EXPECT_THAT(PoseOf("Hatch").Position(), IsNear({}));
    EXPECT_NEAR(Yaw("Hatch"), 0, 0.01f);
}

TEST_F(Doors, ADoubleOneClosesByItselfAndSurvivesACancelledWait) {
    world.Spawn("- {name: Gate, template: kit/double_door, position: [0.3, 0, 1.5]}");
    auto& gate = world.On<InteractableDoubleDoorBasic>("Gate");
    gate.SetOpenAndCloseAutomatic(true);
    const int& responses = Count(gate.OnInteract);
    world.Run(0.4);
    Press(Key::E, 1);
    EXPECT_NEAR(Yaw("WingR"), -85, 0.01f);
    // This use comes during the wait before the automatic closing. It is counted as a response but
    // does not close the gate early.
    Use("Gate");
    EXPECT_TRUE(gate.IsOpen());
    world.Run(2.5);
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(responses, 2);

    const CancellationSource source;
    world.Finish(Use("Gate", source.Token()));
    // Cancelling gives up the wait, so the gate is still open after 3 seconds. The next use must
    // close it by hand and not be blocked by the abandoned wait.
    source.Cancel();
    world.Run(3);
    EXPECT_TRUE(gate.IsOpen());
    world.Finish(Use("Gate"));
    EXPECT_FALSE(gate.IsOpen());
}

TEST_F(Doors, ALockedOneComplainsAndBarsEnemiesUntilItHasOpenedOnce) {
    world.Spawn("- {template: kit/locked_door, with: {event: KeyHeld}, position: [0, 0, 5]}");
    EXPECT_FALSE(world.Finish(Use("Leaf")));
    EXPECT_EQ(LastMessage(), "It is locked.");
    EXPECT_EQ(Played("DoorLocked"), 1);
    EXPECT_TRUE(IsActive("Barrier"));

    events.Achieve("KeyHeld");
    EXPECT_TRUE(world.Finish(Use("Leaf")));
    EXPECT_FALSE(IsActive("Barrier"));
    // The lock asks for the event only until the first opening; taking the event away afterwards
    // does not lock the door again.
    events.Fail("KeyHeld");
    EXPECT_TRUE(world.Finish(Use("Leaf")));
}

TEST_F(Doors, EveryPieceOfTheKitOpens) {
    for (const char* name : {"metal_door", "sliding_door", "chest", "cupboard", "drawer"}) {
        SceneObject& piece = world.Spawn(fmt::format("- {{template: kit/{}, position: [0, 0, 5]}}", name));
        const auto part = piece.FindInChildren<InteractableOpenClose>();
        const Mat4 closed = part->GetTransform().LocalToWorld();
        world.Finish(part->Interact({}));
        // Compares whole matrices, since a piece may slide or turn.
        EXPECT_TRUE(part->GetTransform().LocalToWorld() != closed) << name;
    }
}

}  // namespace
}  // namespace vorn
