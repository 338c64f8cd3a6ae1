/*
 * Drops, throws, carries and joins bodies, then checks where they end up, what they report and
 * whether they sleep. The tests spawn objects from text into a PhysicsWorld and act on them
 * through RigidBody. Where time matters they advance it with Run, Frames or RunUntil, then read
 * poses and the collisions that Witness components wrote down. Expected numbers follow from simple
 * mechanics, so a change of gravity, step length, default mass or default collider size shifts
 * them.
 */
#include "physics_world.h"

namespace vorn {
namespace {

// The body sits on Item and the collider on its child Part, so contacts must find their way up to
// the parent's body. The fall is 2 m, from 2.1 to the resting height of 0.1, which gives an impact
// speed of sqrt(2 * 9.81 * 2) = 6.26 m/s.
TEST(Bodies, FallReportOneCollisionToBothSidesAndGoToSleep) {
    for (const char* collider : {"BoxCollider: {size: 0.2}", "SphereCollider: {radius: 0.1}",
                                 "CapsuleCollider: {radius: 0.1, height: 0.5, axis: X}"}) {
        SCOPED_TRACE(collider);
        PhysicsWorld world;
        const Witness& floor = world.Object("Floor").Add<Witness>();
        world.Spawn(
            fmt::format("[{{name: Item, position: [0, 2.1, 0], components: [RigidBody, Witness], "
                        "children: [{{name: Part, components: [{}]}}]}}]",
                        collider));
        world.Run(5);
        EXPECT_TRUE(world.On<RigidBody>("Item").IsSleeping());
        EXPECT_THAT(world.Pose("Item").Position(), IsNear({0, 0.1f, 0}, 0.1f));
        EXPECT_NEAR(world.Pose("Item").Position().y, 0.1f, 0.01f);

        const std::vector<Collision>& felt = world.On<Witness>("Item").collisions;
        ASSERT_EQ(felt.size(), 1u);
        EXPECT_EQ(felt[0].other->GetObject().Name(), "Floor");
        EXPECT_NEAR(felt[0].contacts[0].point.y, 0, 0.01f);
        // Each side gets the normal that points towards itself: up for Item, down for the floor.
        EXPECT_THAT(felt[0].contacts[0].normal, IsNear(kUp, 0.01f));
        EXPECT_NEAR(felt[0].impactVelocity.y, -6.26f, 0.3f);
        ASSERT_EQ(floor.collisions.size(), 1u);
        // BodyObject names the object that holds the body, Item, although the collider that struck
        // belongs to Part.
        EXPECT_EQ(floor.collisions[0].other->BodyObject().Name(), "Item");
        EXPECT_THAT(floor.collisions[0].contacts[0].normal, IsNear(-kUp, 0.01f));
    }
}

TEST(Bodies, TakeEachForceModeInTheCallThatLetsThemLoose) {
    // The speed that a push of 6 gives a mass of 2, with a step of 1/60 s: Force 6 / 2 / 60 =
    // 0.05, Impulse 6 / 2 = 3, Acceleration 6 / 60 = 0.1, VelocityChange 6. With gravity off, the
    // distance covered in one second equals that speed.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Impulse, 3},
                                                 {ForceMode::Acceleration, 0.1f},
                                                 {ForceMode::VelocityChange, 6}};
    for (const auto& [mode, speed] : cases) {
        PhysicsWorld world;
        auto& body = world
                         .Spawn(
                             "[{name: A, position: [0, 5, 0], components: [BoxCollider, "
                             "RigidBody: {mass: 2, kinematic: true, gravity: false, angularDrag: 0}]}]")
                         .Require<RigidBody>();
        // A push on a kinematic body must be dropped and not saved up for later. As an Impulse it
        // would otherwise add 0.5 m/s upwards and spoil the expected height of 5.
        body.AddForce(kUp, mode);
        world.Frames(2);
        body.SetKinematic(false);
        body.AddForce(kRight * 6.0f, mode);
        body.AddTorque(kUp, mode);
        world.Run(1);
        EXPECT_THAT(body.GetTransform().Position(), IsNear({speed, 5, 0}, 0.01f));
        EXPECT_GT(body.AngularVelocity().y, 0);
    }
}

// Strength fades linearly to nothing at the radius of 8, while the direction is taken from a
// centre lowered by 3. At x = 4 half of the 10 is left, and the direction from (0, 2) to (4, 5) is
// (0.8, 0.6), which gives (4, 3). No time passes, so the impulse must show in Velocity at once.
TEST(Bodies, AreThrownByAnExplosionLessWithTheDistance) {
    PhysicsWorld world;
    const auto thrown = [&](float x) {
        auto& body = world.Spawn("[{name: A, components: [SphereCollider, RigidBody]}]").Require<RigidBody>();
        body.GetTransform().SetPosition({x, 5, 0});
        body.AddExplosionForce(10, {0, 5, 0}, 8, 3, ForceMode::Impulse);
        return body.Velocity();
    };
    EXPECT_THAT(thrown(0), IsNear({0, 10, 0}));
    EXPECT_THAT(thrown(4), IsNear({4, 3, 0}));
    EXPECT_THAT(thrown(9), IsNear({}));
}

TEST(Bodies, DoNotPassThroughThinWallsOrWalkersAtAnySpeed) {
    for (const char* target : {"BoxCollider: {size: [40, 40, 0.05]}", "CapsuleCollider: {radius: 0.3, height: 5}"}) {
        // At 300 m/s a step of 1/60 s covers 5 m, more than the whole way to the target, so
        // testing for overlap at the end of each step would miss it.
        for (const float speed : {8.0f, 30.0f, 300.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", target, speed));
            PhysicsWorld world;
            world.Spawn(fmt::format("[{{name: Target, position: [0, 2, 3], components: [{}, Witness]}}]", target));
            world.Spawn("[{name: Dart, position: [0, 2, 0], components: [SphereCollider: {radius: 0.03}, RigidBody]}]");
            world.On<RigidBody>("Dart").SetVelocity(kForward * speed);
            world.Run(0.5);
            EXPECT_LT(world.Pose("Dart").Position().z, 3);
            // A dart could also end up short of the target by luck, so the hit itself must have
            // been reported.
            EXPECT_FALSE(world.On<Witness>("Target").collisions.empty());
        }
    }
}

TEST(Bodies, CanBeCarriedAndDropped) {
    PhysicsWorld world;
    SceneObject& hand = world.Spawn("[{name: Hand, position: [5, 1, 0]}]");
    SceneObject& item =
        world.Spawn("[{name: Item, position: [0, 0.2, 0], components: [BoxCollider: {size: 0.2}, RigidBody]}]");
    auto& body = item.Require<RigidBody>();
    world.Run(3);

    item.SetParent(&hand);
    // Kinematic keeps the item from falling out of the hand, and being a trigger keeps it from
    // shoving solids on the way.
    body.SetKinematic(true);
    item.Require<Collider>().SetTrigger(true);
    item.GetTransform().SetLocalPosition({});
    world.Run(1);
    EXPECT_THAT(item.GetTransform().Position(), IsNear({5, 1, 0}));

    item.Require<Collider>().SetTrigger(false);
    body.SetKinematic(false);
    item.GetTransform().SetPosition({6, 1, 0});
    // The push comes before the item leaves its parent, so velocity and world position must both
    // survive SetParent. At 2 m/s the fall of 0.9 m takes 0.43 s and covers about 0.86 m; sliding
    // adds the rest.
    body.AddForce(kForward * 2.0f, ForceMode::Impulse);
    item.SetParent(nullptr);
    world.Run(5);
    EXPECT_THAT(item.GetTransform().Position(), IsNear({6, 0.1f, 1.1f}, 0.4f));
    EXPECT_TRUE(body.IsSleeping());
}

TEST(Bodies, WakeWhenWhatCarriesThemGoes) {
    // None of these touches the sleeping Item itself, so the engine has to wake it because its
    // support is gone.
    const std::function<void(PhysicsWorld&)> removals[] = {
        [](PhysicsWorld& world) { world.Object("Shelf").Destroy(); },
        [](PhysicsWorld& world) { world.Pose("Shelf").SetPosition({5, 1, 0}); },
        [](PhysicsWorld& world) {
            // The shelf stays where it is and just the pair stops colliding, which must wake the
            // sleeper too.
            world.GetPhysics().SetIgnored(world.On<Collider>("Shelf"), world.On<Collider>("Item"), true);
        },
    };
    for (const auto& remove : removals) {
        PhysicsWorld world;
        world.Box("Shelf", {0, 1, 0}, {1, 0.1f, 1});
        world.Spawn("[{name: Item, position: [0, 1.2, 0], components: [BoxCollider: {size: 0.2}, RigidBody]}]");
        world.Run(4);
        ASSERT_TRUE(world.On<RigidBody>("Item").IsSleeping());
        // The shelf's top is at 1.05, and half of the item's 0.2 comes on top of that.
        ASSERT_NEAR(world.Pose("Item").Position().y, 1.15f, 0.01f);
        remove(world);
        world.Run(1);
        EXPECT_NEAR(world.Pose("Item").Position().y, 0.1f, 0.01f);
    }
}

TEST(Bodies, LeaveTheirCollidersBehindAsSolidsWhenTakenOff) {
    PhysicsWorld world;
    world.Spawn(R"(
- {name: Crate, position: [0, 0.5, 0], components: [BoxCollider, RigidBody]}
- {name: Ball, position: [0, 1.2, 0], components: [SphereCollider: {radius: 0.1}, RigidBody]}
)");
    world.Run(0.5);
    // The BoxCollider outlives the body and must turn into fixed scenery. The ball then still
    // rests at 1 + 0.1 = 1.1 instead of dropping to the floor.
    world.On<RigidBody>("Crate").DestroyComponent();
    world.Run(1);
    EXPECT_NEAR(world.Pose("Ball").Position().y, 1.1f, 0.02f);
}

TEST(Bodies, ThatCannotBeSimulatedAreFaultsOfTheContent) {
    // The second case has a joint but no body above it in the hierarchy to hang from. Both faults
    // must surface as a ContentError while spawning, before a step is simulated.
    const std::pair<const char*, const char*> cases[] = {
        {"RigidBody: {mass: 0}", "mass"},
        {"RigidBody, BallJoint", "another as its base"},
    };
    for (const auto& [components, fault] : cases) {
        PhysicsWorld world;
        EXPECT_THAT([&] { world.Spawn(fmt::format("[{{name: A, components: [{}]}}]", components)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

TEST(Ragdolls, CollapseInOnePieceFromWhereTheyWereCarriedAndCanBeRestored) {
    PhysicsWorld world{R"(
Template:
  limb:
    position: [0, -0.45, 0]
    components:
      - CapsuleCollider: {radius: 0.07, height: 0.45, center: [0, -0.22, 0]}
      - RigidBody: {kinematic: true, mass: 4}
      - BallJoint: {swing: 60}
)"};
    SceneObject& figure = world.Spawn(R"(
- name: Hips
  position: [0, 1, 0]
  components: [BoxCollider: {size: [0.35, 0.6, 0.2], center: [0, 0.3, 0]}, RigidBody: {kinematic: true, mass: 15}]
  children:
    - {name: Left, template: limb, position: [-0.12, 0, 0], children: [{name: LeftShin, template: limb}]}
    - {name: Right, template: limb, position: [0.12, 0, 0], children: [{name: RightShin, template: limb}]}
)");
    const auto setKinematic = [&](bool value) {
        for (const auto& bone : figure.FindAllInChildren<RigidBody>()) bone->SetKinematic(value);
    };
    // The second round starts from a figure that has already collapsed once, which proves that
    // going back to kinematic restores it fully.
    for (const float x : {10.0f, 20.0f}) {
        world.Frames();
        figure.GetTransform().SetPose({x, 1, 0}, {});
        world.Frames();
        setKinematic(false);
        figure.Require<RigidBody>().AddForce(kForward * 20.0f, ForceMode::Impulse);
        EXPECT_TRUE(world.RunUntil([&] { return figure.Require<RigidBody>().IsSleeping(); }, 10));
        EXPECT_THAT(figure.GetTransform().Position(), IsNear({x, 0.1f, 0}, 1.5f));
        // The tolerance of 1.5 above is meant for sideways sprawl and would accept hips that still
        // stand at 1, so the height gets its own bound.
        EXPECT_LT(figure.GetTransform().Position().y, 0.5f);
        // The joint must hold the shin at its offset from the template, and bend no further than
        // the swing of 60 degrees, give or take 5.
        EXPECT_THAT(world.Pose("LeftShin").LocalPosition(), IsNear({0, -0.45f, 0}, 0.02f));
        EXPECT_LT(AngleBetween(world.Pose("LeftShin").Up(), world.Pose("Left").Up()), 65);

        setKinematic(true);
        for (const auto& bone : figure.FindAllInChildren<RigidBody>()) bone->GetTransform().SetLocalRotation({});
    }
    setKinematic(false);
    world.Frames(5);
    // Left is jointed to Hips and carries LeftShin, so removing it in mid-simulation takes joints
    // and bodies at both ends with it. The frames that follow must simply run.
    world.Object("Left").Destroy();
    world.Frames(5);
}

}  // namespace
}  // namespace vorn
