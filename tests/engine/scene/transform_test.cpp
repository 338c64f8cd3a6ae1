/*
 * Checks that a change of parent keeps an object's pose in the world, and that angles read back as
 * they were written.
 */
#include "support/test_world.h"

namespace vorn {
namespace {

class Transforms : public testing::Test {
protected:
    TestWorld world;
    // Initialised in the order of declaration, so the world must stay above these references.
    Transform& arm = world.Spawn("- {name: Arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}").GetTransform();
    Transform& item = world.Spawn("- {name: Item, position: [3, 1, 0], rotation: [20, 0, 0]}").GetTransform();
};

TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndChildrenThenFollow) {
    item.SetParent(arm);
    EXPECT_THAT(item.Position(), IsNear({3, 1, 0}));
    EXPECT_THAT(item.Forward(), IsNear(FromEuler({20, 0, 0}) * kForward));
    EXPECT_THAT(item.Scale(), IsNear(Vec3{1}));
    // The offset from the arm is (2, 1, 0). The arm's forward points along x, so that is (0, 1, 2)
    // in its axes, and halved by its scale (0, 0.5, 1).
    EXPECT_THAT(item.LocalPosition(), IsNear({0, 0.5, 1}));

    arm.SetEuler({0, 0, 0});
    EXPECT_THAT(item.Position(), IsNear({1, 1, 2}));
    EXPECT_THAT(arm.PointToLocal(arm.PointToWorld({1, 2, 3})), IsNear({1, 2, 3}));
}

TEST_F(Transforms, ReadModifyWriteOfAnglesIsStableThroughThePole) {
    for (int step = 0; step < 100; ++step) item.SetLocalEuler(item.LocalEuler() + Vec3{1, 0, 0});
    // 20 + 100 steps gives 120. Angles worked out again from the rotation would flip past 90
    // degrees, and the next step would then go astray.
    EXPECT_THAT(item.LocalEuler(), IsNear({120, 0, 0}));
    item.SetLocalEuler({-10, 0, 0});
    EXPECT_THAT(item.LocalEuler(), IsNear({350, 0, 0}));
}

}  // namespace
}  // namespace vorn
