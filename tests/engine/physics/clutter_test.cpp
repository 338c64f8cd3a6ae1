/*
 * Fills a closed room with randomly placed boxes and checks that nothing gets into, through or
 * stuck in them. The seed is the test parameter and feeds one generator, which the constructor
 * uses for the boxes and the tests then use for motions and throws. Adding or reordering a draw
 * therefore changes everything drawn after it.
 */
#include <random>

#include "physics_world.h"

namespace vorn {
namespace {

/// A closed room of 8 by 8 metres, strewn with turned boxes.
class Clutter : public testing::TestWithParam<unsigned> {
protected:
    Clutter() {
        for (const float side : {-4.0f, 4.0f}) {
            world.Box("Wall", {side, 2, 0}, {0.1f, 4, 8});
            world.Box("Wall", {0, 2, side}, {8, 4, 0.1f});
        }
        world.Box("Ceiling", {0, 4, 0}, {8, 0.1f, 8});
        for (int box = 0; box < 14; ++box) {
            // The mask drops the tilt for two boxes out of three, which are merely turned about
            // the upright axis; every third also leans by up to 40 degrees.
            const Vec3 tilt = Draw({-40, 0, 0}, {40, 180, 0}) * Vec3{box % 3 == 0 ? 1 : 0, 1, 0};
            world.Box("Box", Draw({-4, 0, -4}, {4, 0.6f, 4}), Draw(Vec3{0.1f}, {2, 1, 2}), tilt);
        }
    }

    Vec3 Draw(Vec3 low, Vec3 high) {
        std::uniform_real_distribution<float> unit;
        // Braces evaluate their elements from left to right, so x, y and z take their numbers in a
        // fixed order, which function arguments would not guarantee.
        return low + (high - low) * Vec3{unit(random), unit(random), unit(random)};
    }

    // Reaches to the middle of the walls, whose inner faces are at 3.95, so leaving it means
    // having entered a wall.
    static constexpr Bounds kRoom{{-4, 0, -4}, {4, 4, 4}};
    std::mt19937 random{GetParam()};
    PhysicsWorld world;
};

INSTANTIATE_TEST_SUITE_P(Seeds, Clutter, testing::Range(0u, 6u));

TEST_P(Clutter, AWalkerNeverGetsIntoAnything) {
    auto& controller =
        world.Spawn("[{name: P, position: [0, 3, 0], components: [CharacterController: {radius: 0.25, height: 1.2}]}]")
            .Require<CharacterController>();
    const auto colliders = world.GetScene().FindAll<BoxCollider>();
    for (int leg = 0; leg < 60; ++leg) {
        // Both bounds for y are -0.3, so each leg presses down equally while its sideways
        // direction is random.
        const Vec3 motion = Draw({-0.13f, -0.3f, -0.13f}, {0.13f, -0.3f, 0.13f});
        for (int move = 0; move < 25; ++move) {
            const Vec3 before = controller.GetTransform().Position();
            controller.Move(motion);
            const Vec3 position = controller.GetTransform().Position();
            ASSERT_TRUE(kRoom.Contains(position));
            // Climbing onto a box is allowed, but no single move may fling the walker upwards.
            ASSERT_LT(position.y - before.y, 0.35f);
            // The capsule ends 0.6 below its centre, so this point lies 2 cm inside the foot. If a
            // box contains it, the walker has sunk in.
            for (const auto& collider : colliders) ASSERT_FALSE(collider->Contains(position - kUp * 0.58f));
        }
    }
}

TEST_P(Clutter, ThrownThingsStayInTheRoomAndComeToRest) {
    const char* shapes[] = {"BoxCollider: {size: [0.03, 0.01, 0.1]}", "BoxCollider: {size: [0.1, 0.05, 0.7]}",
                            "CapsuleCollider: {radius: 0.04, height: 0.3}", "SphereCollider: {radius: 0.05}"};
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        auto& body =
            world.Spawn(fmt::format("[{{name: Thing, position: [0, 3, 0], components: [{}, RigidBody]}}]", shape))
                .Require<RigidBody>();
        // Up to 15 on each axis, about 26 in all at a corner of the range, thrown at shapes as
        // thin as 1 cm.
        body.AddForce(Draw(Vec3{-15}, Vec3{15}), ForceMode::Impulse);
        body.AddTorque(Draw({}, Vec3{20}), ForceMode::Impulse);
        // Earlier things stay in the room, so later ones may land on them and must still fall
        // asleep within 30 seconds.
        EXPECT_TRUE(world.RunUntil([&] { return body.IsSleeping(); }, 30));
        EXPECT_TRUE(kRoom.Contains(body.GetTransform().Position()));
    }
}

}  // namespace
}  // namespace vorn
