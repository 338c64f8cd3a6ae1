/*
 * Checks that a row spaces its active children evenly around its own origin along the step, and
 * leaves the other coordinates alone. The row is laid out while frames run, so each change is
 * followed by world.Frames() before positions are read.
 */
#include "engine/render/row_of_children.h"

#include "engine/engine_types.h"
#include "support/test_world.h"

namespace vorn {
namespace {

TEST(RowOfChildren, ClosesUpAroundTheChildrenThatAreSwitchedOffAndKeepsTheirOffsetAcross) {
    TestWorld world;
    RegisterEngineTypes(world.Types());
    SceneObject& row = world.Spawn(R"(
- components: [RowOfChildren: {step: [0.5, 0, 0]}]
  children:
    - {name: A, position: [-2, 0.1, 0.2]}
    - {name: B, position: [-1, 0, 0]}
    - {name: C, position: [1, 0, 0]}
    - {name: D, position: [2, -0.1, 0]}
)");
    world.Frames();
    const auto x = [&](std::string_view name) { return row.FindChild(name)->GetTransform().LocalPosition().x; };
    // Four children at a step of 0.5 span 1.5, so they run from -0.75 to 0.75 whatever their
    // written x was.
    EXPECT_FLOAT_EQ(x("A"), -0.75f);
    EXPECT_FLOAT_EQ(x("D"), 0.75f);

    row.FindChild("B")->SetActive(false);
    world.Frames();
    EXPECT_FLOAT_EQ(x("A"), -0.5f);
    EXPECT_FLOAT_EQ(x("C"), 0);
    EXPECT_FLOAT_EQ(x("D"), 0.5f);
    EXPECT_FLOAT_EQ(x("B"), -0.25f) << "one that is switched off stays where it was";
    const Vec3 a = row.FindChild("A")->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(a.y, 0.1f);
    EXPECT_FLOAT_EQ(a.z, 0.2f);

    for (std::string_view name : {"A", "C"}) row.FindChild(name)->SetActive(false);
    world.Frames();
    // A single active child sits in the middle.
    EXPECT_FLOAT_EQ(x("D"), 0);
}

}  // namespace
}  // namespace vorn
