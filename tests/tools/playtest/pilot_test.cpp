#include "playtest/pilot.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interfaces/interactable.h"
#include "tools/playtest/starting.h"

namespace vorn::playtest {
namespace {

class Walking : public OnMedium {
protected:
    Controls controls{game};
    Lookout lookout{game};
    Pilot pilot{game, controls};
};

TEST_F(Walking, ALidLeftOpenAcrossTheHallIsShutOnTheWayPast) {
    Start();
    // The hall's wardrobe stands against its south wall; its lid, open, reaches a metre out into the hall, across the
    // way along the wall.
    SceneObject& lid = game.Object("HallWardrobe/Lid");
    const Ref<IOpenClose> opening = lid.Find<IOpenClose>();
    ASSERT_TRUE(opening);
    (void)opening->SetOpen(true, false);
    // The way round the lid's edge is held by the Stoker, who lies in a trap there for longer than the walk may take.
    SceneObject& stoker = game.Object("Stoker");
    const Vec3 edge{13.1f, 0, 2.8f};
    stoker.GetTransform().SetPosition(edge);
    stoker.Require<ITrappable>().FallIntoTrap(edge);
    PutPlayerAt({12.9f, 0, 1.5f});
    // Nobody about to run from: only the lid and the body are in his way.
    pilot.SetSneaking(false);
    pilot.SetTimeLimit(15);
    const Vec3 goal{16.5f, 0, 1.5f};
    pilot.WalkTo(goal);
    EXPECT_LT(Distance(game.Feet(), goal), 0.5f);
    EXPECT_FALSE(opening->IsOpen());
}

TEST_F(Walking, TheInsideOfAWardrobeIsNoSpotToStandOn) {
    Start();
    // Walking into a wardrobe, a chest or a cupboard whose lid stands open hides him there, with what he holds put
    // away, until he opens it again: no refuge, shelter or way on is chosen in one.
    const std::vector<Bounds> places = HidingPlaces(game.GetWorld());
    const auto floorUnder = [&](std::string_view name) {
        const Vec3 middle = game.Object(name).GetTransform().Position();
        return Vec3{middle.x, 0, middle.z};
    };
    EXPECT_TRUE(InHidingPlace(floorUnder("GardenCupboard/Spot/Inside"), places));
    EXPECT_TRUE(InHidingPlace(floorUnder("HallWardrobe/Spot/Inside"), places));
    // A step out in front of the garden's cupboard, as the pilot stood on the way into it.
    EXPECT_FALSE(InHidingPlace({-1.1f, 0, -1.9f}, places));
    EXPECT_FALSE(InHidingPlace(floorUnder("GardenZone"), places));
    // On the storey above, the hall's wardrobe is not in the way.
    EXPECT_FALSE(InHidingPlace(floorUnder("HallWardrobe/Spot/Inside") + Vec3{0, kStoreyHeight, 0}, places));
}

TEST_F(Walking, AWayToARefugePastABodyInTheBoathousePassageLeadsIntoIt) {
    Start();
    // Vorn lies in a trap in the boathouse's passage, and the pilot, run up against him from the south, stands beside
    // him; on the run he made for a refuge beyond him, by the pump hall's door, and then stepped round him to the side
    // by the oilskin locker, over and over.
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    const Vec3 vorn{18.1f, -3.5f, -31.6f};
    const auto way = [&](Vec3 from, Vec3 to) {
        NavPath path;
        EXPECT_TRUE(navigation.FindPath(from, to, path));
        return path.corners;
    };
    const Vec3 beside{18.5f, -3.5f, -32.4f};
    const Vec3 steppedRound{19.5f, -3.5f, -32.4f};
    const Vec3 beyond{1.2f, 0, -16.2f};
    // The mesh's way past him leads into him, from where he stood and from the spot that he stepped round to.
    EXPECT_TRUE(ComesOnTo(way(beside, beyond), vorn));
    EXPECT_TRUE(ComesOnTo(way(steppedRound, beyond), vorn));
    // Back down the passage he keeps clear of him.
    EXPECT_FALSE(ComesOnTo(way(beside, {18.1f, -3.5f, -37.4f}), vorn));
    // On the storey above, the same way does not meet him.
    const Vec3 above = vorn + Vec3{0, kStoreyHeight, 0};
    EXPECT_FALSE(ComesOnTo(way(beside, beyond), above));
}

TEST_F(Walking, ShutInTheBoathouseDeadEndByOneInATrapHeWaitsAtItsFarEndForHimToGetUp) {
    Start();
    // Vorn lies in a trap across the passage south of the boathouse, and the pilot is on the dead end's side of him,
    // with an errand in the boathouse beyond: there is nowhere 5 m from Vorn to wait aside in, and a step round him
    // only brings the pilot back to his side, where Vorn has him as he gets up. Vorn is stopped first, since the pose
    // in which he begins the day holds him where he sits; he goes on by himself once he is up.
    const std::vector<Ref<IAI>> cast = game.GetWorld().GetScene().FindAll<IAI>();
    const auto found =
        std::ranges::find(cast, "Vorn", [](const Ref<IAI>& ai) { return ai.As<Component>()->GetObject().Name(); });
    ASSERT_NE(found, cast.end());
    (*found)->StopAI();
    game.Wait(0.5);
    SceneObject& vorn = found->As<Component>()->GetObject();
    const Vec3 across{18.1f, -3.5f, -34.1f};
    vorn.GetTransform().SetPosition(across);
    vorn.Require<NavAgent>().Warp(across);
    game.Wait(0.2);
    vorn.Require<ITrappable>().FallIntoTrap(across);
    // On the planks, which are thin: his middle is a metre above his feet.
    PutPlayerAt({18.1f, -2.5f, -36.0f});
    const auto down = [&] {
        return std::ranges::any_of(lookout.Fallen(), [&](Vec3 body) { return Distance(body, across) < 1; });
    };
    ASSERT_TRUE(game.WaitFor(down, 3));
    pilot.SetTimeLimit(60);
    float off = 0;
    pilot.WalkTo({8.5f, -3.5f, -30.f}, [&] {
        off = Length(Flattened(game.Feet() - across));
        return !down();
    });
    EXPECT_GT(off, 2.5f);
}
TEST_F(Walking, AWaitIsNotWaitedBesideOneInATrapNorInItsSight) {
    Start();
    // The Stoker lies in a trap in the hall, and the pilot stands at his side with a wait before him. Down, the Stoker
    // sees nothing; up, he looks about for whoever laid him low, so the wait is waited out of his sight.
    SceneObject& stoker = game.Object("Stoker");
    const Vec3 down{13.1f, 0, 2.8f};
    stoker.GetTransform().SetPosition(down);
    stoker.Require<ITrappable>().FallIntoTrap(down);
    const Sighting risen{.name = "Stoker", .feet = down, .eyes = down + Vec3{0, 1.6f, 0}};
    PutPlayerAt({12.9f, 0, 1.6f});
    ASSERT_TRUE(game.WaitFor([&] { return !lookout.Risers().empty(); }, 3));
    ASSERT_TRUE(lookout.InLineOfSight(risen, game.Feet()));
    // A trap holds him for 20 s at least: he is out of the Stoker's sight well before that.
    const double start = game.Now();
    EXPECT_TRUE(pilot.WaitFor([&] { return !lookout.InLineOfSight(risen, game.Feet()); }, 10)) << Text(game.Feet());
    EXPECT_LT(game.Now() - start, 15);
    EXPECT_FALSE(lookout.Risers().empty());
}

TEST_F(Walking, FromTheHallsDoorwayHeGoesRoundTheCreakingBoardInTheCorridor) {
    Start();
    // The board that creaks lies in the corridor beside the hall's doorway. On his way round it he made for the spot
    // off its corner where he stood already, in the doorway, and turned about on it, frame after frame, while a chaser
    // came up behind him: that corner is passed, and he makes for the next one.
    std::optional<Bounds> board;
    for (const Ref<Collider>& collider : game.GetWorld().GetScene().FindAll<Collider>()) {
        const auto& components = collider->GetObject().Components();
        const bool creaks = std::ranges::any_of(components, [](const std::unique_ptr<Component>& component) {
            return component->GetTypeInfo().name == "DoNoiseOnPlayerTriggerEnter";
        });
        if (creaks && collider->GetBounds().Contains({10.5f, 0.5f, 7})) board = collider->GetBounds();
    }
    ASSERT_TRUE(board);
    PutPlayerAt({11.8f, 0, 5.7f});
    pilot.SetTimeLimit(30);
    const Vec3 goal{8.8f, 0, 8.6f};
    // His first step into the corridor plays a cutscene, which takes his control from him for a while.
    double walked = 0;
    double last = game.Now();
    bool creaked = false;
    pilot.WalkTo(goal, [&] {
        if (game.HasControl()) walked += game.Now() - last;
        last = game.Now();
        creaked = creaked || board->Contains(game.Feet() + Vec3{0, 0.3f, 0});
        return Distance(game.Feet(), goal) < 0.3f;
    });
    EXPECT_FALSE(creaked);
    // Round the board it is some 5 m: no time is lost on the spot.
    EXPECT_LT(walked, 3);
}

}  // namespace
}  // namespace vorn::playtest
