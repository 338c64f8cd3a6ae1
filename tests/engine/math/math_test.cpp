/*
 * Pins down the conventions of angles, directions, curves and random numbers, above all at the
 * inputs where the usual formulas break down.
 */
#include "support/test_world.h"

namespace vorn {
namespace {

TEST(Angles, YawTurnsRightAndPitchLooksDown) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Roll takes right to up and yaw leaves up alone. With yaw first, right would turn to the back
    // and roll would leave it there.
    EXPECT_THAT(FromEuler({0, 90, 90}) * kRight, IsNear(kUp)) << "roll comes first";
}

TEST(Angles, ReadBackAsTheSameRotationWithinOneTurn) {
    for (const Vec3& angles :
         {Vec3{-10, 200, 30}, Vec3{89, -45, 0}, Vec3{90, 30, 20}, Vec3{-90, 10, 5}, Vec3{170, 0, 0}}) {
        // Several triples can name one rotation, above all at a pitch of 90 or -90, so the
        // rotations are compared and not the angles.
        const Vec3 read = ToEuler(FromEuler(angles));
        EXPECT_LT(AngleBetween(FromEuler(read), FromEuler(angles)), 0.1f) << testing::PrintToString(angles);
        for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(read[axis] >= 0 && read[axis] < 360);
    }
    EXPECT_EQ(Wrap180(350), -10);
    EXPECT_EQ(Wrap180(-180), 180);
    // Adding 360 to so small a negative number rounds to 360 itself in a float, which lies outside
    // the range.
    EXPECT_LT(Wrap360(-1e-9f), 360);
}

TEST(Directions, DegenerateInputGivesFiniteAnswers) {
    // Up and down run along the axis that a facing is normally built from, where the cross product
    // vanishes.
    for (const Vec3& forward : {Vec3{1, 2, -3}, kUp, -kUp, -kForward}) {
        EXPECT_THAT(Facing(forward) * kForward, IsNear(Normalized(forward)));
    }
    EXPECT_THAT(Facing(Vec3{}) * kForward, IsNear(kForward));
    EXPECT_THAT(Normalized(Vec3{}), IsNear(Vec3{}));
    EXPECT_EQ(AngleBetween(Vec3{}, kUp), 0);
    EXPECT_THAT(MoveTowards(kUp, kUp, 0), IsNear(kUp));
}

TEST(Curves, AreLevelBeyondTheirEnds) {
    const Curve curve{{{0, 1}, {10, 3}}};
    EXPECT_EQ(curve.Evaluate(-5), 1);
    // Halfway between the keys: 1 + 0.5 * (3 - 1) = 2.
    EXPECT_EQ(curve.Evaluate(5), 2);
    EXPECT_EQ(curve.Evaluate(50), 3);
}

TEST(RandomNumbers, FollowTheSeedAndNeverReachAWholeRangesEnd) {
    Random first{7};
    Random second{7};
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = first.Range(-1, 3);
        ASSERT_EQ(value, second.Range(-1, 3));
        drawn.insert(value);
    }
    // The upper end 3 is left out; an empty range such as 4 to 4 gives its start.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(first.Range(4, 4), 4);
    EXPECT_NE(Random{1}.Bits(), Random{2}.Bits());
}

TEST(RandomNumbers, PointsInTheUnitSphereReachEverySide) {
    Random random{3};
    Vec3 least{0};
    Vec3 most{0};
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 point = random.InsideUnitSphere();
        ASSERT_LE(Length(point), 1.0f);
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LT(least[axis], -0.5f) << axis;
        EXPECT_GT(most[axis], 0.5f) << axis;
    }
}

}  // namespace
}  // namespace vorn
