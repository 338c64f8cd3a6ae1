/*
 * Moves visitors in and out of a trigger volume and checks which reports reach whom, in what order
 * and how often. The fixture sets up Zone, a 4 m trigger around the origin, and Player, a solid
 * waiting at x = 10. Overlaps are worked out as frames run, so a test changes something and then
 * calls Next, which clears the object's list, runs one frame and returns what was added.
 */
#include "physics_world.h"

namespace vorn {
namespace {

using Reports = std::vector<std::string>;

class Volumes : public testing::Test {
protected:
    Volumes() {
        world.Spawn(R"(
- {name: Zone, components: [BoxCollider: {trigger: true, size: 4}, Witness]}
- {name: Player, position: [10, 1.1, 0], components: [CharacterController, Witness]}
)");
        // Lets the starting state settle, so that later reports stem from what the test does.
        world.Frames();
    }

    /// What the object hears of in the next frame.
    Reports Next(std::string_view name = "Zone") {
        world.On<Witness>(name).overlaps.clear();
        world.Frames();
        return world.On<Witness>(name).overlaps;
    }
    void PutPlayer(float x) { world.Pose("Player").SetPosition({x, 1.1f, 0}); }

    // Ghost ignores Default altogether, while Smoke passes through it and is still noticed by
    // triggers.
    PhysicsWorld world{"PhysicsSettings: {default: {ignore: {Ghost: Default}, passThrough: {Smoke: Default}}}"};
};

TEST_F(Volumes, TellTheVolumeFirstThenTheVisitorAndNeverOfTheScenery) {
    Reports order;
    for (const char* name : {"Player", "Zone"})
        world.On<Witness>(name).onOverlap = [&, name] { order.push_back(name); };
    PutPlayer(0);
    // Three frames inside must still give a single report of arrival.
    world.Frames(3);
    PutPlayer(10);
    world.Frames();
    // Hooks run on arrival alone, hence two entries. The floor also reaches into Zone, yet the
    // exact lists leave no room for it.
    EXPECT_EQ(order, (Reports{"Zone", "Player"}));
    EXPECT_EQ(world.On<Witness>("Zone").overlaps, (Reports{"+Player", "-Player"}));
    EXPECT_EQ(world.On<Witness>("Player").overlaps, (Reports{"+Zone", "-Zone"}));
}

TEST_F(Volumes, NoticeWhateverMovesButTellNoParentOfIt) {
    world.Box("Crate", {10, 1, 5}, Vec3{1});
    world.Spawn(R"(
- name: Figure
  components: [RigidBody: {kinematic: true}, Witness]
  children: [{name: Bone, components: [SphereCollider]}]
)");
    // The report names the object with the collider, and the Figure above it hears nothing
    // although it holds the body.
    EXPECT_EQ(Next(), Reports{"+Bone"});
    EXPECT_EQ(world.On<Witness>("Figure").overlaps, Reports{});
    // Crate has no body, so moving its transform must be enough to be noticed.
    world.Pose("Crate").SetPosition({0, 1, 0});
    EXPECT_EQ(Next(), Reports{"+Crate"});
    world.Object("Crate").Destroy();
    // A destroyed visitor is dropped without a report of leaving.
    EXPECT_EQ(Next(), Reports{});
    world.Pose("Zone").SetPosition({10, 0, 0});
    // Moving the volume counts like moving the visitors, and departures come before arrivals.
    EXPECT_EQ(Next(), (Reports{"-Bone", "+Player"}));
}

TEST_F(Volumes, ForgetWhenSwitchedOffWhileASolidKeepsItsOverlaps) {
    PutPlayer(0);
    world.Frames();
    // Resizing either side while they still overlap must not end the overlap and begin it anew.
    world.On<BoxCollider>("Zone").SetSize(Vec3{5});
    world.On<CharacterController>("Player").SetHeight(1);
    EXPECT_EQ(Next(), Reports{});

    world.Object("Zone").SetActive(false);
    // Switching off the trigger forgets its overlaps silently, so switching it on again reports
    // Player as a new arrival.
    EXPECT_EQ(Next("Player"), Reports{});
    world.Object("Zone").SetActive(true);
    EXPECT_EQ(Next(), Reports{"+Player"});

    world.Object("Player").SetActive(false);
    // A solid that is switched off and on inside the volume keeps its overlap, so neither step is
    // reported.
    EXPECT_EQ(Next(), Reports{});
    world.Object("Player").SetActive(true);
    EXPECT_EQ(Next(), Reports{});

    // Asks for the opposite: the overlap ends and begins again although nothing has moved.
    world.GetPhysics().ArriveAfresh(world.Object("Player"));
    EXPECT_EQ(Next(), (Reports{"-Player", "+Player"}));

    world.Object("Player").SetActive(false);
    PutPlayer(10);
    EXPECT_EQ(Next(), Reports{});
    world.Object("Player").SetActive(true);
    // Player left while switched off, and the departure is told once it is back on.
    EXPECT_EQ(Next(), Reports{"-Player"});
}

TEST_F(Volumes, FireOnceWhenTheFirstReportSwitchesThemOff) {
    // Player and Other arrive in the same frame. Whichever is reported second must be held back,
    // because the trigger is off by then.
    world.On<Witness>("Zone").onOverlap = [&] { world.On<Collider>("Zone").SetComponentEnabled(false); };
    PutPlayer(0);
    world.Spawn("[{name: Other, components: [CharacterController]}]");
    EXPECT_EQ(Next(), Reports{"+Player"});
}

TEST_F(Volumes, FollowTheLayerMatrix) {
    world.Object("Player").SetLayer(world.GetProject().LayerNamed("Ghost"));
    PutPlayer(0);
    EXPECT_EQ(Next(), Reports{});
    world.Object("Player").SetLayer(world.GetProject().LayerNamed("Smoke"));
    EXPECT_EQ(Next(), Reports{"+Player"});
    world.On<CharacterController>("Player").Move({0, -1, 0});
    // From 1.1 the move of 1 goes straight through the floor, since Smoke does not collide with
    // Default.
    EXPECT_NEAR(world.Pose("Player").Position().y, 0.1f, 1e-3f);
}

}  // namespace
}  // namespace vorn
