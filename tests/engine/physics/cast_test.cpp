/*
 * Casts rays, a line and a capsule through small scenes and checks what they meet, how far away,
 * and with which normal. NameOf turns a result into a plain name, so that hits and misses can be
 * compared alike. No test here runs a frame: queries have to see spawned, moved and switched
 * objects immediately.
 */
#include "physics_world.h"

namespace vorn {
namespace {

std::string NameOf(const std::optional<RayHit>& hit) { return hit ? hit->collider->GetObject().Name() : "nothing"; }

TEST(Casts, MeetEachShapeAtItsScaledAndTurnedSurface) {
    // The target's centre is 5 m ahead, and each distance is 5 less the reach of the shape towards
    // the ray. The turned box reaches 4 / 2 = 2, hence 3. The box of scale 2 has its centre pushed
    // to 7 and reaches back 1, hence 6. A sphere takes the largest scale, 0.5 * 3 = 1.5, hence
    // 3.5. A capsule's height includes its caps, so 3 along Z also gives 3.5.
    const std::pair<const char*, float> cases[] = {
        {"components: [BoxCollider]", 4.5f},
        {"scale: [4, 1, 1], rotation: [0, 90, 0], components: [BoxCollider]", 3},
        {"scale: 2, components: [BoxCollider: {center: [0, 0, 1]}]", 6},
        {"scale: [1, 3, 1], components: [SphereCollider]", 3.5f},
        {"components: [CapsuleCollider: {radius: 0.25}]", 4.75f},
        {"components: [CapsuleCollider: {height: 3, axis: Z}]", 3.5f},
    };
    for (const auto& [object, distance] : cases) {
        SCOPED_TRACE(object);
        PhysicsWorld world;
        world.Spawn(fmt::format("[{{name: Target, position: [0, 5, 5], {}}}]", object));
        const auto hit = world.GetPhysics().CastRay({{0, 5, 0}, kForward});
        ASSERT_EQ(NameOf(hit), "Target");
        EXPECT_NEAR(hit->distance, distance, 0.01f);
        EXPECT_THAT(hit->point, IsNear({0, 5, distance}, 0.01f));
        EXPECT_THAT(hit->normal, IsNear(-kForward, 0.01f));
        // A range that ends 5 cm short of the surface must find nothing.
        EXPECT_FALSE(world.GetPhysics().CastRay({{0, 5, 0}, kForward}, distance - 0.05f));
        EXPECT_TRUE(hit->collider->Contains({0, 5, distance + 0.05f}));
        EXPECT_FALSE(hit->collider->Contains({0, 5, distance - 0.05f}));
    }
}

TEST(Casts, AnswerTheNearestThatTheFiltersAllowAndSkipWhatTheyStartIn) {
    PhysicsWorld world;
    world.Spawn(R"(
- {name: Far, position: [0, 1, 8], components: [BoxCollider]}
- {name: Self, position: [0, 1, 0], components: [CharacterController]}
- {name: Volume, position: [0, 1, 2], components: [BoxCollider: {trigger: true}]}
- {name: Glass, layer: Glass, position: [0, 1, 4], components: [BoxCollider]}
)");
    Physics& physics = world.GetPhysics();
    const LayerMask opaque = ~LayerMask::Of(world.GetProject().LayerNamed("Glass"));
    const Vec3 eye{0, 1, 0};
    // The eye is inside Self, which is therefore skipped, and triggers count unless the caller
    // ignores them.
    EXPECT_EQ(NameOf(physics.CastRay({eye, kForward})), "Volume");
    EXPECT_EQ(NameOf(physics.CastRay({eye, kForward}, 20, LayerMask::All(), Triggers::Ignore)), "Glass");
    EXPECT_EQ(NameOf(physics.CastLine(eye, {0, 1, 20}, opaque, Triggers::Ignore)), "Far");
    // Seen from outside, the same controller is an ordinary target.
    EXPECT_EQ(NameOf(physics.CastRay({{3, 1, 0}, -kRight})), "Self");

    const auto swept = physics.CastShape(Shape::Capsule(eye, eye + kUp, 0.2f), kForward, 20, opaque, Triggers::Ignore);
    ASSERT_EQ(NameOf(swept), "Far");
    // Far's near face is at 7.5, and the capsule's radius of 0.2 touches it after 7.3.
    EXPECT_NEAR(swept->distance, 7.3f, 0.01f);
}

TEST(Casts, SeeEveryChangeAtOnce) {
    PhysicsWorld world;
    SceneObject& door =
        world.Spawn("[{name: Door, children: [{name: Leaf, position: [0, 1, 3], components: [BoxCollider]}]}]");
    // The mask admits the layer that Leaf starts in, so the change of layer at the end hides it
    // without moving it.
    const auto ahead = [&] { return NameOf(world.GetPhysics().CastRay({{0, 1, 0}, kForward}, 10, LayerMask::Of({}))); };
    EXPECT_EQ(ahead(), "Leaf");
    // Turning the parent swings Leaf from straight ahead to the side, so the child's collider must
    // follow a transform it does not own.
    door.GetTransform().SetEuler({0, 90, 0});
    EXPECT_EQ(ahead(), "nothing");
    door.GetTransform().SetEuler({});
    EXPECT_EQ(ahead(), "Leaf");
    door.SetActive(false);
    EXPECT_EQ(ahead(), "nothing");
    door.SetActive(true);
    EXPECT_EQ(ahead(), "Leaf");
    door.SetLayerWithDescendants(world.GetProject().LayerNamed("Other"));
    EXPECT_EQ(ahead(), "nothing");
}

}  // namespace
}  // namespace vorn
