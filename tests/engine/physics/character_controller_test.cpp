/*
 * Walks a CharacterController over seams, stairs, slopes, ledges, walls and moving doors, and
 * checks where it stops and how steadily. The Walking fixture owns the world and the player, and
 * its Walk alternates one world frame with one Move, at 30 and at 60 frames a second, so results
 * must not depend on the rate. The final test stands apart and counts allocations. Resting places
 * include a gap of 0.02 that the controller keeps from surfaces.
 */
#include "physics_world.h"

namespace vorn {
namespace {

// Height of the player's centre on the floor: half of 1.2 plus the gap of 0.02.
constexpr float kStanding = 0.62f;

/// Walks as the player does, under a constant fall, at the frame rate that is the parameter.
class Walking : public testing::TestWithParam<int> {
protected:
    Walking() { world.SetFrameRate(GetParam()); }

    void Walk(Vec3 velocity, float seconds, const std::function<void()>& afterEachMove = [] {}) {
        // Rounding keeps a product that comes out a hair below a whole number from losing a frame.
        for (int frame = 0; frame < std::lround(seconds * GetParam()); ++frame) {
            world.Frames();
            // The fall of 9 m/s is applied afresh in every move and does not build up, so even
            // Walk({}) presses the player down, by 0.3 m per move at 30 frames a second.
            controller.Move((velocity - kUp * 9.0f) * world.GetClock().Step());
            afterEachMove();
        }
    }
    Vec3 Position() { return controller.GetTransform().Position(); }

    PhysicsWorld world;
    // Must stay below world, since members are initialised in order and this one spawns into it.
    CharacterController& controller =
        world
            .Spawn(
                "[{name: Player, position: [0, 1, 0], components: "
                "[CharacterController: {radius: 0.25, height: 1.2, stepOffset: 0.35}, Witness]}]")
            .Require<CharacterController>();
};

INSTANTIATE_TEST_SUITE_P(FrameRates, Walking, testing::Values(30, 60));

TEST_P(Walking, CrossesSeamsAtFullSpeedAndStandsStill) {
    for (int tile = 0; tile < 12; ++tile) world.Box("Tile", {0, -0.1f, tile}, {3, 0.2f, 1});
    Walk({}, 0.5f);
    EXPECT_TRUE(controller.IsGrounded());
    Walk(kForward * 4.0f, 2, [&] { EXPECT_THAT(controller.Velocity(), IsNear({0, 0, 4}, 0.1f)); });
    // Exact equality: while standing, the constant downward push may not leak even a tiny
    // velocity.
    Walk({}, 0.5f, [&] { EXPECT_EQ(controller.Velocity(), Vec3{0}); });
    EXPECT_THAT(Position(), IsNear({0, kStanding, 8}, 0.01f));
}

TEST_P(Walking, SlidesAlongAWallOfManyPiecesAndReportsWhatItTouches) {
    for (int piece = 0; piece < 12; ++piece) world.Box("Wall", {1, 1, piece}, {0.2f, 2, 1});
    Walk({3, 0, 3}, 2);
    // The wall's face is at 0.9, less the radius of 0.25 and the gap of 0.02. Motion along the
    // wall keeps its full 3 m/s, hence z = 6 after two seconds.
    EXPECT_THAT(Position(), IsNear({0.63f, kStanding, 6}, 0.02f));
    EXPECT_THAT(controller.Velocity(), IsNear({0, 0, 3}, 0.05f));
    EXPECT_THAT(world.On<Witness>("Player").touched, testing::ElementsAre("Floor", "Wall"));
}

TEST_P(Walking, ComesToRestInCorners) {
    for (const float halfAngle : {20.0f, 45.0f, 70.0f}) {
        SCOPED_TRACE(halfAngle);
        // The two walls cross at z = 3 and form a wedge that narrows ahead of the player.
        SceneObject& left = world.Box("Wall", {0, 1, 3}, {0.1f, 2, 8}, {0, halfAngle, 0});
        SceneObject& right = world.Box("Wall", {0, 1, 3}, {0.1f, 2, 8}, {0, -halfAngle, 0});
        controller.GetTransform().SetPosition({0.3f, kStanding, 0});
        Walk({0.2f, 0, 4}, 3);
        const Vec3 rest = Position();
        EXPECT_LT(rest.z, 3);
        // Once at rest the player must not jitter between the two walls, so each later position
        // has to match to the last bit.
        Walk({0.2f, 0, 4}, 1, [&] { ASSERT_EQ(Position(), rest); });
        left.Destroy();
        right.Destroy();
    }
}

TEST_P(Walking, TakesStairsSlowlyOrFastButNoHighLedge) {
    // Tops rise by 0.2, within the stepOffset of 0.35, and fronts start at z = 1 and recede by
    // 0.28. The last top is at 1.6, where the ledge's face at z = 6 rises another 0.5 and stops
    // the player.
    for (int step = 0; step < 8; ++step) world.Box("Step", {0, 0.1f + 0.2f * step, 6 + 0.28f * step}, {2, 0.2f, 10});
    world.Box("Ledge", {0, 1.85f, 7}, {2, 0.5f, 2});
    for (const float speed : {0.5f, 1.5f, 4.0f}) {
        controller.GetTransform().SetPosition({0, kStanding, 0});
        // Each speed gets the time to walk 8 m, more than the way to the ledge.
        Walk(kForward * speed, 8 / speed);
        EXPECT_THAT(Position(), IsNear({0, 1.6f + kStanding, 5.74f}, 0.03f)) << speed;
    }
}

TEST_P(Walking, ClimbsAndStandsOnGentleSlopesOnly) {
    world.Box("Gentle", {0, 0, 2}, {2, 0.1f, 20}, {-35, 0, 0});
    world.Box("Steep", {10, 0, 2}, {2, 0.1f, 20}, {-65, 0, 0});
    Walk(kForward * 4.0f, 1.5f);
    const Vec3 onSlope = Position();
    // Climbing 35 degrees costs no horizontal speed: 4 m/s for 1.5 s still makes 6 m.
    EXPECT_NEAR(onSlope.z, 6, 0.05f);
    EXPECT_GT(onSlope.y, 3);
    Walk({}, 1);
    EXPECT_THAT(Position(), IsNear(onSlope, 0.005f));

    controller.GetTransform().SetPosition({10, kStanding, 0});
    Walk(kForward * 4.0f, 2);
    EXPECT_LT(Position().y, 1);
}

TEST_P(Walking, NeverTunnelsAndPassesOnlyWhatItIgnores) {
    SceneObject& door = world.Box("Door", {0, 1, 2}, {4, 2, 0.02f});
    // At 30 frames a second one move is almost 17 m long, against a door 2 cm thick.
    Walk(kForward * 500.0f, 0.2f);
    EXPECT_NEAR(Position().z, 1.72f, 0.01f);
    world.GetPhysics().SetIgnored(door.Require<Collider>(), controller, true);
    Walk(kForward * 2.0f, 1);
    world.GetPhysics().SetIgnored(door.Require<Collider>(), controller, false);
    Walk(kForward * -2.0f, 2);
    // The player went through while the door was ignored, so it now stops at the far face: 2.01 +
    // 0.25 + 0.02.
    EXPECT_NEAR(Position().z, 2.28f, 0.01f);
}

TEST_P(Walking, CrouchesUnderABeamAndGrowsOutOfTheFloor) {
    // The underside is at 0.7, too low for a height of 1.2.
    world.Box("Beam", {0, 1.2f, 2}, {4, 1, 1});
    Walk(kForward * 2.0f, 2);
    EXPECT_LT(Position().z, 1.5f);
    controller.SetHeight(0.4f);
    Walk(kForward * 2.0f, 1.5f);
    EXPECT_GT(Position().z, 3.5f);
    // Growth reaches down as well as up, so each call pushes the feet into the floor and the next
    // Move has to lift the player out, back to kStanding.
    Walk({}, 0.5f, [&] { controller.SetHeight(std::min(controller.Height() + 0.3f, 1.2f)); });
    EXPECT_NEAR(Position().y, kStanding, 0.01f);
}

TEST_P(Walking, IsPushedAsideByADoorButNotThroughAWall) {
    world.Box("Wall", {0, 1, -1}, {4, 2, 0.1f});
    SceneObject& door = world.Box("Door", {0, 1, 1}, {4, 2, 0.1f});
    // The door is placed by its transform and needs 27 frames at 0.06 to get from 1 to -0.6. The
    // 0.3 m left between it and the wall is narrower than the player, who must then stay on the
    // near side of the wall, at -0.95 + 0.25 + 0.02.
    Walk({}, 1,
         [&] { door.GetTransform().SetPosition(MoveTowards(door.GetTransform().Position(), {0, 1, -0.6f}, 0.06f)); });
    EXPECT_THAT(Position(), IsNear({0, kStanding, -0.68f}, 0.03f));
}

TEST(Physics, AllocatesNothingInAFrameOfWalking) {
    PhysicsWorld world;
    world.Box("Wall", {1, 1, 0}, {0.2f, 2, 100});
    world.Spawn(R"(
- {name: Player, position: [0, 1.1, 0], components: [CharacterController]}
- {name: Zone, components: [BoxCollider: {trigger: true, size: 100}]}
- {name: Item, position: [-5, 0.5, 0], components: [BoxCollider, RigidBody]}
)");
    auto& controller = world.On<CharacterController>("Player");
    const auto walk = [&] {
        for (int frame = 0; frame < 200; ++frame) {
            controller.Move({0.05f, -0.15f, 0.05f});
            world.GetPhysics().CastRay({controller.GetTransform().Position(), kRight});
            world.Frames();
        }
    };
    // The first round lets buffers grow to their working size, so the count covers the steady
    // state alone.
    walk();
    EXPECT_EQ(CountAllocations(walk), 0);
}

}  // namespace
}  // namespace vorn
