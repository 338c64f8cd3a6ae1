/*
 * Builds a walled yard out of physics boxes and checks paths, agents, obstacles and links on the
 * mesh made from it. The fixture registers the types and places floor and walls; each test adds
 * its own boxes or objects, then asks for paths or runs the world until an agent arrives. A query
 * must already reflect what was added or switched just before it, as the tests often run no frame
 * in between. Points are therefore given to fit the boxes, with the floor at height 0 and the loft
 * at 3.
 */
#include "../physics/physics_world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation_types.h"

namespace vorn {
namespace {

/// A yard of 20 by 20 metres, split at z = 0 by a wall with a doorway of one metre at x = 5.
class Yard : public testing::Test {
protected:
    Yard() {
        RegisterNavigationTypes(world.Types());
        world.Pose("Floor").SetLocalScale({20, 0.2f, 20});
        // This wall reaches from x = -10 to 4.5 and the next from 5.5 to 10, which leaves the
        // doorway between them.
        world.Box("Wall", {-2.75f, 1.5f, 0}, {14.5f, 3, 0.2f});
        world.Box("Wall", {7.75f, 1.5f, 0}, {4.5f, 3, 0.2f});
    }

    NavPath Path(Vec3 from, Vec3 to) {
        NavPath path;
        world.Get<Navigation>().FindPath(from, to, path);
        return path;
    }
    NavPathStatus Across() { return Path(kSouth, kNorth).status; }
    NavAgent& Agent(Vec3 at) {
        auto& agent =
            world.Spawn("[{name: Agent, components: [NavAgent: {speed: 2}, CapsuleCollider]}]").Require<NavAgent>();
        agent.Warp(at);
        return agent;
    }
    bool Arrives(NavAgent& agent, Vec3 goal, double seconds = 20) {
        // The goal must lie on the mesh, since the distance counts height too and an agent stops
        // at the nearest point it can reach.
        return world.RunUntil([&] { return Distance(agent.GetTransform().Position(), goal) < 0.1f; }, seconds);
    }
    // Its top is at height 3, where kOnLoft lies, and its edge at x = -2 is what stairs and ladder
    // have to meet.
    void AddLoft() { world.Box("Loft", {-5, 2.9f, -7}, {6, 0.2f, 6}); }
    NavLink& AddLadder() {
        AddLoft();
        // The end is relative to the object: -1.5 - 1 = -2.5 at height 3, half a metre in from the
        // loft's edge.
        return world.Spawn("[{name: Ladder, position: [-1.5, 0, -7], components: [NavLink: {end: [-1, 3, 0]}]}]")
            .Require<NavLink>();
    }

    static constexpr Vec3 kSouth{0, 0, -5};
    static constexpr Vec3 kNorth{0, 0, 5};
    static constexpr Vec3 kOnLoft{-5, 3, -7};

    PhysicsWorld world{R"(
NavigationSettings: {default: {layers: Default, crawlTag: Crouch}}
Project: {scenes: [pier]}
Scene: {pier: [{name: Pier, position: [50, 0, 0], components: [BoxCollider: {size: [4, 1, 4]}]}]}
)"};
};

TEST_F(Yard, PathsGoRoundWallsAndEndAsNearAsTheyCan) {
    // The goal hangs a metre above the floor and is brought down to it, so the last corner is
    // kNorth itself.
    const NavPath path = Path(kSouth, kNorth + kUp);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_THAT(path.corners.front(), IsNear(kSouth, 0.03f));
    EXPECT_THAT(path.corners.back(), IsNear(kNorth, 0.03f));
    // From either point to the doorway is about the root of 5² + 5², or 7.07 m, and twice that is
    // about 14.
    EXPECT_NEAR(path.Length(), 14, 0.5f);

    AddLoft();
    // Nothing leads up to the loft yet, so the path ends short of it. A goal between floor and
    // loft goes to the floor below, and one far outside the yard finds no path at all.
    EXPECT_EQ(Path(kSouth, kOnLoft).status, NavPathStatus::Partial);
    EXPECT_THAT(Path(kSouth, {-5, 1.5f, -7}).corners.back(), IsNear({-5, 0, -7}, 0.03f));
    EXPECT_FALSE(Path(kSouth, {30, 0, 0}).Found());
}

TEST_F(Yard, TheNearestPointKeepsToItsDistanceAndOutOfSolids) {
    world.Box("Block", {-5, 2, 5}, Vec3{4});
    Navigation& navigation = world.Get<Navigation>();
    // The mesh ends a little before the floor's edge at x = 10. From x = 11 that is about 1.35 m,
    // within the 2 m allowed; from x = 13 it is about 3.35 m. The last point lies in the middle of
    // the block, at least 2 m from free floor.
    EXPECT_THAT(navigation.NearestPoint({11, 0, 5}, 2).value(), IsNear({9.65f, 0, 5}, 0.15f));
    EXPECT_FALSE(navigation.NearestPoint({13, 0, 5}, 2));
    EXPECT_FALSE(navigation.NearestPoint({-5, 0, 5}, 1.5f));
}

TEST_F(Yard, AgentsTakeStairsAndRampsToOtherFloors) {
    AddLoft();
    // Fifteen steps of 0.2 m reach height 3, and the last ends at x = -2, flush with the loft.
    for (int step = 0; step < 15; ++step)
        world.Box("Step", {2.06f - 0.28f * step, 0.1f + 0.2f * step, -7}, {0.28f, 0.2f, 1.2f});
    // Sloped by 26.57 degrees, 4.48 m rise by 2 m over a run of 4 m, from the floor at z = 2 to
    // the deck's edge at z = 6.
    world.Box("Ramp", {-5, 0.95f, 4}, {2, 0.1f, 4.48f}, {-26.57f, 0, 0});
    world.Box("Deck", {-5, 1.9f, 7.5f}, {3, 0.2f, 3});
    NavAgent& agent = Agent(kSouth);
    for (const Vec3& goal : {kOnLoft, Vec3{-5, 2, 8}}) {
        agent.SetDestination(goal);
        EXPECT_TRUE(Arrives(agent, goal, 30));
    }
}

TEST_F(Yard, DoorsBlockOnlyWhileTheyCarve) {
    // Both colliders fill the doorway, but neither may block the mesh: the gate is on a layer that
    // the settings leave out, and the door has an obstacle, which blocks only by carving.
    world.Spawn(R"(
- {name: Gate, layer: Doors, position: [5, 1, 0], components: [BoxCollider: {size: [1, 2, 0.1]}]}
- name: Door
  position: [4.5, 0, 0]
  components: [BoxCollider: {size: [1, 2, 0.06], center: [0.5, 1, 0]}, NavObstacle: {carving: false}]
)");
    auto& door = world.On<NavObstacle>("Door");
    EXPECT_EQ(Across(), NavPathStatus::Complete);
    door.SetCarving(true);
    EXPECT_EQ(Across(), NavPathStatus::Partial);
    door.SetComponentEnabled(false);
    EXPECT_EQ(Across(), NavPathStatus::Complete);
    door.SetComponentEnabled(true);

    NavAgent& agent = Agent(kSouth);
    agent.SetDestination(kNorth);
    EXPECT_FALSE(Arrives(agent, kNorth, 10));
    // The door hangs at x = 4.5, so a quarter turn swings it out of the opening. The agent gets no
    // new destination and must find the freed way by itself.
    door.GetTransform().SetEuler({0, 90, 0});
    EXPECT_TRUE(Arrives(agent, kNorth));
}

// Tiles are drawn again from what was drawn before when their cuts come back, in whatever order, so what stands in a
// tile and which links start there must both tell the drawings apart.
TEST_F(Yard, TilesDrawnBeforeComeBackOnlyForTheSameCutsAndLinks) {
    world.Spawn(R"(
- {name: InDoorway, position: [5, 0, 0], components: [NavObstacle: {size: [1, 2, 0.5]}]}
- {name: BesideIt, position: [7, 0, -2], components: [NavObstacle: {size: [1, 2, 1]}]}
- {name: ByTheLadder, position: [0, 0, -9], components: [NavObstacle: {size: [1, 2, 1]}]}
)");
    NavLink& ladder = AddLadder();
    auto& inDoorway = world.On<NavObstacle>("InDoorway");
    auto& besideIt = world.On<NavObstacle>("BesideIt");
    auto& byTheLadder = world.On<NavObstacle>("ByTheLadder");
    // The first round draws the tiles and the second can meet them again. One obstacle is on in
    // two of the three states, but a different one each time, so telling drawings apart by the
    // number of cuts would mix up blocked and open.
    for (int swing = 0; swing < 2; ++swing) {
        besideIt.SetComponentEnabled(false);
        EXPECT_EQ(Across(), NavPathStatus::Partial) << swing;
        inDoorway.SetComponentEnabled(false);
        besideIt.SetComponentEnabled(true);
        EXPECT_EQ(Across(), NavPathStatus::Complete) << swing;
        inDoorway.SetComponentEnabled(true);
        EXPECT_EQ(Across(), NavPathStatus::Partial) << swing;
    }

    ladder.SetComponentEnabled(false);
    byTheLadder.SetComponentEnabled(false);
    EXPECT_EQ(Path(kSouth, kOnLoft).status, NavPathStatus::Partial);
    // The same cuts as at the start, when the ladder was on. A drawing found by its cuts alone
    // would bring the link back and make the path complete.
    byTheLadder.SetComponentEnabled(true);
    EXPECT_EQ(Path(kSouth, kOnLoft).status, NavPathStatus::Partial);
    ladder.SetComponentEnabled(true);
    EXPECT_EQ(Path(kSouth, kOnLoft).status, NavPathStatus::Complete);
    byTheLadder.SetComponentEnabled(false);
    EXPECT_EQ(Path(kSouth, kOnLoft).status, NavPathStatus::Complete);
}

TEST_F(Yard, LowPassagesNeedACrawlVolume) {
    // Leaves a gap of 0.8 m above the floor. The trigger added below carries the tag that the
    // settings name as crawlTag and covers the gap, which opens it to paths.
    world.Box("Lintel", {5, 1.9f, 0}, {1, 2.2f, 1});
    EXPECT_EQ(Across(), NavPathStatus::Partial);
    world.Spawn(
        "[{name: Hole, tag: Crouch, position: [5, 0.5, 0], components: [BoxCollider: {trigger: true, size: [1, 1, "
        "2]}]}]");
    EXPECT_EQ(Across(), NavPathStatus::Complete);
}

TEST_F(Yard, AnAgentKnowsItsWayAtOnceKeepsItWhileStoppedAndWalksAtItsSpeed) {
    NavAgent& agent = Agent(kSouth);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    NavPath path;
    ASSERT_TRUE(agent.FindPath(kNorth, path));
    agent.SetPath(path);
    EXPECT_THAT(agent.Destination(), IsNear(kNorth, 0.03f));
    EXPECT_NEAR(agent.RemainingDistance(), path.Length(), 0.01f);
    // The first corner is where the agent stands, so it steers for the second, and knows this
    // before a frame has run.
    EXPECT_THAT(agent.SteeringTarget(), IsNear(path.corners[1]));

    agent.SetStopped(true);
    world.Run(1);
    EXPECT_NEAR(agent.RemainingDistance(), path.Length(), 0.01f);
    agent.SetStopped(false);
    world.Run(2);
    // Two seconds at speed 2 would make 4 m; the missing 0.25 m allows for getting up to speed.
    EXPECT_NEAR(agent.RemainingDistance(), path.Length() - 3.75f, 0.2f);
    EXPECT_LT(AngleBetween(agent.GetTransform().Forward(), agent.Velocity()), 1);
    EXPECT_EQ(CountAllocations([&] { world.Frames(10); }), 0);
    EXPECT_TRUE(Arrives(agent, kNorth, 6));
    world.Run(1);
    EXPECT_LT(agent.RemainingDistance(), 0.02f);
    EXPECT_EQ(agent.Velocity(), Vec3{0});
}

TEST_F(Yard, AnAgentFollowsItsObjectAndDropsItsPathOnAWarpOrWhenSwitchedOff) {
    NavAgent& agent = Agent(kSouth);
    agent.SetDestination(kNorth);
    // Moved from outside, the agent must reckon from its new place at once: from z = 8 to the goal
    // at z = 5 are 3 m.
    agent.GetTransform().SetPosition({0, 0, 8});
    EXPECT_NEAR(agent.RemainingDistance(), 3, 0.01f);
    EXPECT_TRUE(agent.Warp(kSouth));
    EXPECT_FALSE(agent.HasPath());

    agent.SetDestination(kNorth);
    agent.SetDrivesPosition(false);
    world.Run(1);
    EXPECT_THAT(agent.GetTransform().Position(), IsNear(kSouth, 0.03f));
    agent.SetDrivesPosition(true);

    agent.SetComponentEnabled(false);
    EXPECT_FALSE(agent.SetDestination(kNorth));
    // There is no link to complete and the agent is switched off, so the call must have no effect.
    agent.CompleteLink();
    agent.SetComponentEnabled(true);
    EXPECT_FALSE(agent.HasPath());
    // There is no floor at this place, so the warp fails, and the agent is off the mesh
    // afterwards.
    EXPECT_FALSE(agent.Warp({40, 0, 0}));
    world.Frames();
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(Yard, LinksAreSwitchedByTheirAreaAndCrossedBothWays) {
    NavLink& ladder = AddLadder();
    EXPECT_EQ(Path(kSouth, kOnLoft).linkStarts.size(), 1u);
    ladder.SetArea(NavLink::kNotWalkableArea);
    EXPECT_EQ(Path(kSouth, kOnLoft).status, NavPathStatus::Partial);
    ladder.SetArea(NavLink::kWalkableArea);

    NavAgent& agent = Agent(kSouth);
    // The second goal leads back down, so the link is also taken from its end to its start.
    for (const Vec3& goal : {kOnLoft, kSouth}) {
        agent.SetDestination(goal);
        EXPECT_TRUE(Arrives(agent, goal));
    }
}

TEST_F(Yard, AnAgentWaitsAtALinkThatIsCrossedByHand) {
    AddLadder();
    NavAgent& agent = Agent(kSouth);
    agent.SetCrossesLinks(false);
    agent.SetDestination(kOnLoft);
    world.Run(5);
    const NavLinkEnds ends = agent.CurrentLink().value();
    EXPECT_THAT(agent.GetTransform().Position(), IsNear(ends.start, 0.1f));
    EXPECT_THAT(ends.end, IsNear({-2.5f, 3, -7}, 0.1f));

    // The order matters for a crossing by hand: the agent lets go of the position, the object is
    // moved, and only CompleteLink lets the agent walk on. Until then it keeps the rest of its
    // path, about 2.5 m from the ladder's end to the goal.
    agent.SetDrivesPosition(false);
    agent.GetTransform().SetPosition(ends.end);
    world.Run(1);
    EXPECT_GT(agent.RemainingDistance(), 2);
    agent.CompleteLink();
    agent.SetDrivesPosition(true);
    EXPECT_FALSE(agent.IsOnLink());
    EXPECT_TRUE(Arrives(agent, kOnLoft, 3));
}

TEST_F(Yard, AgentsPassCloseByEachOtherAndDoNotJamInADoorway) {
    NavAgent& first = Agent({-4, 0, -5});
    NavAgent& second = Agent({4, 0, -5});
    first.SetDestination({4, 0, -5});
    second.SetDestination({-4, 0, -5});
    float closest = 10;
    for (int frame = 0; frame < 400; ++frame) {
        world.Frames();
        closest = std::min(closest, Distance(first.GetTransform().Position(), second.GetTransform().Position()));
    }
    // The lower bound keeps the two from walking through each other, the upper one from swinging
    // needlessly wide.
    EXPECT_GT(closest, 0.45f);
    EXPECT_LT(closest, 0.8f);
    // No further time is given, so the agent must have arrived during the frames above.
    EXPECT_TRUE(Arrives(first, {4, 0, -5}, 0));

    first.Warp({5, 0, -3});
    second.Warp({5, 0, 3});
    first.SetDestination({5, 0, 3});
    second.SetDestination({5, 0, -3});
    EXPECT_TRUE(Arrives(first, {5, 0, 3}, 8));
    EXPECT_TRUE(Arrives(second, {5, 0, -3}, 2));
}

// Each agent works out its way round the others only on its turn, and holds to it in between.
TEST_F(Yard, TwoFilesOfAgentsThatMeetHeadOnPassThroughEachOther) {
    std::vector<std::pair<NavAgent*, Vec3>> crowd;
    for (int place = 0; place < 4; ++place) {
        // Rows that walk one way are 1 m apart and those coming against them lie halfway between,
        // so neighbours that meet start only 0.5 m off each other's line.
        const float z = -7.0f + static_cast<float>(place);
        crowd.emplace_back(&Agent({-6, 0, z}), Vec3{6, 0, z});
        crowd.emplace_back(&Agent({6, 0, z + 0.5f}), Vec3{-6, 0, z + 0.5f});
    }
    for (auto& [agent, goal] : crowd) agent->SetDestination(goal);
    float closest = 10;
    for (int frame = 0; frame < 600; ++frame) {
        world.Frames();
        for (std::size_t first = 0; first < crowd.size(); ++first) {
            for (std::size_t second = first + 1; second < crowd.size(); ++second) {
                closest = std::min(closest, Distance(crowd[first].first->GetTransform().Position(),
                                                     crowd[second].first->GetTransform().Position()));
            }
        }
    }
    EXPECT_GT(closest, 0.3f);
    for (auto& [agent, goal] : crowd) EXPECT_TRUE(Arrives(*agent, goal, 10)) << agent->GetObject().Path();
}

TEST_F(Yard, ANewSceneGetsANewMesh) {
    NavAgent& kept = Agent(kSouth);
    kept.GetObject().KeepAcrossScenes();
    kept.SetDestination(kNorth);
    // Scene 0 is `pier`, the only one in the project, and the load takes place in the next frame.
    world.GetScene().RequestLoad(0);
    world.Frames();
    EXPECT_FALSE(kept.IsOnMesh());
    // The yard went with its scene, so there is no path at all, not even a partial one. The pier's
    // top is at 0.5, and the kept agent can be put there.
    EXPECT_EQ(Across(), NavPathStatus::None);
    EXPECT_TRUE(kept.Warp({50, 0.5f, 0}));
}

TEST_F(Yard, AnAgentThatWalksAlongTheSeamsOfTheMeshArrives) {
    world.Box("Field", {0, -0.5f, 40}, {40, 1, 40});
    NavAgent& agent = Agent(kSouth);
    agent.SetSpeed(1.3f);
    // Whole numbers over a wide field let the walks run along the borders between tiles as well as
    // inside them. Each walk of 8 m takes about 6.2 s at this speed, which leaves little room for
    // an agent that gets stuck.
    for (int line = 30; line < 42; ++line) {
        for (const float side : {-8.0f, 8.0f}) {
            const Vec3 goal{side, 0, line};
            agent.Warp({0, 0, line});
            agent.SetDestination(goal);
            EXPECT_TRUE(Arrives(agent, goal, 8)) << side << " " << line;
        }
    }
}

}  // namespace
}  // namespace vorn
