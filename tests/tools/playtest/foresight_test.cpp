#include "playtest/foresight.h"

#include "game/enemies/ai/interfaces/perception.h"
#include "game/interaction/interfaces/interactable.h"
#include "support/test_world.h"
#include "tools/playtest/starting.h"

namespace vorn::playtest {
namespace {

class Foresee : public OnMedium {
protected:
    Lookout lookout{game};
    Foresight foresight{game, lookout};
};

/// Far above the level, where nothing stands in the way of a look.
constexpr Vec3 kSky{0, 100, 0};

/// An enemy that stands at the spot and looks that way, as far as 10 m and 75 degrees to either side.
Gaze Standing(Vec3 feet, Vec3 facing = kForward) {
    return {.enemy = {.feet = feet, .eyes = feet + kUp * 1.6f},
            .facing = facing,
            .range = 10,
            .fieldAngle = 75,
            .way = {feet}};
}

TEST_F(Foresee, AnEnemySeesAheadWithinItsRangeAndCloseByFromAnySide) {
    const Gaze enemy{
        .enemy = {.feet = kSky, .eyes = kSky + kUp * 1.6f}, .facing = kForward, .range = 10, .fieldAngle = 75};
    Gaze asleep = enemy;
    asleep.looking = false;
    const struct {
        Vec3 player;
        const Gaze& enemy;
        bool seen;
    } cases[] = {
        {kSky + kForward * 5.f, enemy, true},
        {kSky + kForward * 5.f, asleep, false},
        {kSky + kForward * 13.f, enemy, false},
        {kSky - kForward * 5.f, enemy, false},
        {kSky + kRight * 6.f, enemy, false},
        {kSky - kForward * 0.8f, enemy, true},
        {kSky + Normalized(kForward + kRight) * 6.f, enemy, true},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(foresight.WouldSee(example.enemy, example.enemy.enemy.feet, example.enemy.facing, example.player),
                  example.seen)
            << fmt::format("at ({}, {}, {})", example.player.x, example.player.y, example.player.z);
    }
}

TEST_F(Foresee, AWalkingEnemyIsFollowedAlongItsWayAndLooksWhereItGoes) {
    const Gaze walker{.enemy = {.feet = kSky},
                      .facing = -kForward,
                      .way = {kSky, kSky + kForward * 4.f, kSky + kForward * 4.f + kRight * 4.f},
                      .pace = 2};
    const auto [early, earlyFacing] = Foresight::Ahead(walker, 1);
    EXPECT_LT(Distance(early, kSky + kForward * 2.f), 0.01f);
    EXPECT_LT(Distance(earlyFacing, kForward), 0.01f);
    const auto [turned, turnedFacing] = Foresight::Ahead(walker, 3);
    EXPECT_LT(Distance(turned, kSky + kForward * 4.f + kRight * 2.f), 0.01f);
    EXPECT_LT(Distance(turnedFacing, kRight), 0.01f);
    // It stops at the end of its way, still facing the way it came.
    const auto [there, thereFacing] = Foresight::Ahead(walker, 10);
    EXPECT_LT(Distance(there, walker.way.back()), 0.01f);
    EXPECT_LT(Distance(thereFacing, kRight), 0.01f);

    const Gaze standing{.enemy = {.feet = kSky}, .facing = -kForward, .way = {kSky}};
    EXPECT_EQ(Foresight::Ahead(standing, 2), (std::pair{kSky, -kForward}));
}

TEST_F(Foresee, AnEnemyThatWillSeeHimOrMeetHimOnHisWayIsTheSpotter) {
    // It comes along the line that he walks down, towards him.
    Gaze coming = Standing(kSky + kForward * 20.f, -kForward);
    coming.way = {kSky + kForward * 20.f, kSky};
    coming.pace = 3;
    const std::vector<Gaze> enemies{coming};
    const Course towards{{kSky, kSky + kForward * 20.f}, 3.6f};
    EXPECT_EQ(foresight.Spotter(enemies, towards, 1), nullptr);
    EXPECT_EQ(foresight.Spotter(enemies, towards, 3), &enemies[0]);
    EXPECT_GT(foresight.Exposure(enemies, towards, 3), 0);
    const Course away{{kSky, kSky - kForward * 20.f}, 3.6f};
    EXPECT_EQ(foresight.Spotter(enemies, away, 3), nullptr);
    EXPECT_EQ(foresight.Exposure(enemies, away, 3), 0);
    EXPECT_EQ(foresight.OnTheirWay(enemies, kSky + kForward * 10.f), 1);
    EXPECT_EQ(foresight.OnTheirWay(enemies, kSky + kForward * 30.f), 0);
}

TEST_F(Foresee, AnEnemyThatComesToTheEndOfItsWayLooksAboutIt) {
    // It walks away from him, with its back to him, and stops 2 m on.
    Gaze walker = Standing(kSky);
    walker.way = {kSky, kSky + kForward * 2.f};
    walker.pace = 2;
    const std::vector<Gaze> enemies{walker};
    const Course behind{{kSky - kForward * 3.f}, 0};
    EXPECT_EQ(foresight.Spotter(enemies, behind, 1), nullptr);
    EXPECT_EQ(foresight.Spotter(enemies, behind, 2), &enemies[0]);
    // One that has stood there for a while keeps looking the way it looks.
    const std::vector<Gaze> standing{{.enemy = walker.enemy, .facing = kForward, .range = 10, .way = {kSky}}};
    EXPECT_EQ(foresight.Spotter(standing, behind, 8), nullptr);
    // One that searches for him looks about all the time.
    std::vector<Gaze> searching = standing;
    searching[0].enemy.state = State::LookForPlayer;
    EXPECT_EQ(foresight.Spotter(searching, behind, 0), &searching[0]);
}

TEST_F(Foresee, AnEnemyThatHasOnlyJustStoppedTurnsToGoOnUnlessItRests) {
    // It stands with its back to him.
    const Gaze stopped = Standing(kSky);
    const Course behind{{kSky - kForward * 3.f}, 0};
    struct Example {
        State state;
        float stood;
        bool turns;
    };
    // A round stops at a point for up to 10 s, and a look at a spot for 2 s before it turns to go.
    for (const Example& example :
         {Example{State::Patrol, 1, true}, Example{State::Patrol, 8, true}, Example{State::Patrol, 30, false},
          Example{State::GoToCheckLocation, 1, true}, Example{State::AggressiveGoToCheckLocation, 2, true},
          Example{State::GoToCheckLocation, 6, false}, Example{State::Rest, 1, false},
          Example{State::InDrugs, 1, false}}) {
        std::vector<Gaze> enemies{stopped};
        enemies[0].enemy.state = example.state;
        enemies[0].stood = example.stood;
        EXPECT_EQ(foresight.Spotter(enemies, behind, 1) != nullptr, example.turns)
            << EnumName(example.state) << " for " << example.stood << " s";
    }
}

TEST_F(Foresee, StandingHeLooksAheadUntilWhoeverComesToStandInSightOfHimLooksAbout) {
    const Vec3 spot = kSky - kForward * 3.f;
    // It walks away from him at 2 m a second and stops 4 m on, 2 s from now; its eyes are shut on the way back.
    Gaze away = Standing(kSky);
    away.way = {kSky, kSky + kForward * 4.f};
    away.pace = 2;
    // Another stops as soon, but beyond its sight of him.
    Gaze far = away;
    far.way = {kSky, kSky + kForward * 12.f};
    far.pace = 6;
    Gaze asleep = away;
    asleep.looking = false;
    // It turns half a second after it stops, and is looked at up to the step after that.
    const float arrival = 2 + 0.5f + 2 * Foresight::kStepSeconds;
    EXPECT_FLOAT_EQ(foresight.UntilLookedFor(std::vector{away}, spot, 8), arrival);
    EXPECT_FLOAT_EQ(foresight.UntilLookedFor(std::vector{far, asleep}, spot, 8), 0);
    // One that gets there later than he looks ahead is left for a later look.
    EXPECT_FLOAT_EQ(foresight.UntilLookedFor(std::vector{away}, spot, 2), 0);
    const std::vector<Gaze> enemies{away};
    EXPECT_EQ(foresight.Spotter(enemies, Course{{spot}, 0}, foresight.UntilLookedFor(enemies, spot, 8)), &enemies[0]);
}

TEST_F(Foresee, AnEnemyHasHimPastTheEdgeOfADoorwayAfterAStep) {
    Start();
    // The kitchen's swing door stands open. From where the Stoker stops in the kitchen, the edge of its doorway only
    // just hides a man on the hall's side of it; a step aside shows him.
    SceneObject& doorway = game.Object("KitchenSwingDoor");
    const Ref<IOpenClose> door =
        doorway.Find<IOpenClose>() ? doorway.Find<IOpenClose>() : doorway.FindInChildren<IOpenClose>();
    ASSERT_TRUE(door);
    (void)door->SetOpen(true, false);
    game.Wait(0.2);
    const Vec3 kitchen{1.8f, 0, 3.5f};
    const Vec3 hall{9.9f, 0, 2.0f};
    const Gaze stoker{.enemy = {.feet = kitchen, .eyes = kitchen + kUp * 1.6f}, .range = 9, .fieldAngle = 75};
    EXPECT_TRUE(foresight.WouldSee(stoker, kitchen, Normalized(hall - kitchen), hall));
    // Well behind the wall, a step does not show him.
    const Vec3 behindTheWall{9.9f, 0, 0.5f};
    EXPECT_FALSE(foresight.WouldSee(stoker, kitchen, Normalized(behindTheWall - kitchen), behindTheWall));
}

TEST_F(Foresee, AnEnemyLooksOnlyWhileItsEyesAreOpen) {
    Start("wait 1\n");
    const auto marta = [&] {
        const std::vector<Gaze> enemies = foresight.Gazes();
        const auto found = std::ranges::find(enemies, "Marta", [](const Gaze& gaze) { return gaze.enemy.name; });
        EXPECT_NE(found, enemies.end());
        return found != enemies.end() && found->looking;
    };
    (void)marta();
    game.Wait(0.5);
    EXPECT_TRUE(marta());
    // Awake and on her feet, she sees nothing once her eyes shut, as when she sleeps.
    SceneObject& object = game.Object("Marta");
    object.Require<IEnemySeeTarget>().StopAbility();
    game.Wait(0.5);
    EXPECT_FALSE(marta());
    object.Require<IEnemySeeTarget>().BeginAbility();
    game.Wait(0.5);
    EXPECT_TRUE(marta());
}

TEST_F(Foresee, TheNearestThatACourseComesToAnEnemyCountsOnlyHisStorey) {
    const Gaze walker{.enemy = {.feet = kSky}, .way = {kSky, kSky + kForward * 10.f}, .pace = 2};
    const std::vector<Gaze> enemies{walker};
    // He walks across its way 6 m ahead of it, and is there after 2 s, when it is 2 m further on.
    const Course across{{kSky + kForward * 6.f - kRight * 7.2f, kSky + kForward * 6.f + kRight * 7.2f}, 3.6f};
    EXPECT_NEAR(foresight.Nearest(enemies, across, 4), 2, 0.3f);
    EXPECT_GT(foresight.Nearest(enemies, across, 1), 3);
    Course above = across;
    for (Vec3& corner : above.way) corner += kUp * 3.5f;
    EXPECT_EQ(foresight.Nearest(enemies, above, 4), std::numeric_limits<float>::infinity());
}

TEST_F(Foresee, TheStretchInTheOpenLastsUntilHeIsOutOfEveryEnemysReach) {
    const Gaze enemy = Standing(kSky);
    Gaze asleep = enemy;
    asleep.looking = false;
    const Vec3 near = kSky + kRight * 5.f;
    const struct {
        Course course;
        const Gaze& enemy;
        float least;
        float expected;
    } cases[] = {
        // Out of its reach, 11 m off, after 6 m at 3 m a second, whichever way it looks.
        {{{near, near + kRight * 20.f}, 3}, enemy, 0, 2},
        {{{near, near + kRight * 20.f}, 3}, enemy, 3, 3},
        {{{near, near + kRight * 20.f}, 3}, asleep, 0, 0},
        // He stops within its reach after a second, and the stretch ends there.
        {{{near, near + kRight * 3.f}, 3}, enemy, 0, 1},
        {{{near, near + kRight * 20.f}, 0.5f}, enemy, 0, 8},
        {{{near}, 0}, enemy, 3, 3},
    };
    for (const auto& example : cases) {
        EXPECT_NEAR(foresight.UntilCover(std::span{&example.enemy, 1}, example.course, example.least, 8),
                    example.expected, Foresight::kStepSeconds)
            << fmt::format("at {} m a second from {}", example.course.pace, example.least);
    }
}

TEST_F(Foresee, TheSightOfEachEnemyIsReadAsTheCastGivesIt) {
    Start("wait 1\n");
    const std::vector<Gaze> enemies = foresight.Gazes();
    const auto named = [&](std::string_view name) {
        return std::ranges::any_of(enemies, [&](const Gaze& enemy) { return enemy.enemy.name == name; });
    };
    ASSERT_TRUE(named("Vorn") && named("Marta"));
    for (const Gaze& enemy : enemies) {
        if (enemy.enemy.name == "Vorn") {
            EXPECT_EQ(enemy.range, 15);
            EXPECT_EQ(enemy.fieldAngle, 75);
        }
        if (enemy.enemy.name == "Marta") EXPECT_EQ(enemy.range, 9);
        if (enemy.enemy.name.ends_with("Gull") || enemy.enemy.name == "Gannet") EXPECT_EQ(enemy.range, 10);
        EXPECT_NEAR(Length(enemy.facing), 1, 0.01f);
        ASSERT_FALSE(enemy.way.empty());
        EXPECT_EQ(enemy.way.front(), enemy.enemy.feet);
    }
}

}  // namespace
}  // namespace vorn::playtest
