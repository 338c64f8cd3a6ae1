#include "playtest/foresight.h"

#include "playtest/interpreter.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace vorn::playtest {
namespace {

class Foresee : public testing::Test {
protected:
    TemporaryFolder folder;
    GameProbe game{{.contentFolder = VORN_CONTENT_DIR, .windowless = true, .logsToConsole = false}};
    Lookout lookout{game};
    Foresight foresight{game, lookout};
};

/// Far above the level, where nothing stands in the way of a look.
constexpr Vec3 kSky{0, 100, 0};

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
    const Gaze coming{.enemy = {.feet = kSky + kForward * 20.f, .eyes = kSky + kForward * 20.f + kUp * 1.6f},
                      .facing = -kForward,
                      .range = 10,
                      .fieldAngle = 75,
                      .way = {kSky + kForward * 20.f, kSky},
                      .pace = 3};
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

TEST_F(Foresee, TheSightOfEachEnemyIsReadAsTheCastGivesIt) {
    folder.Write("start.play", R"(
wait tappable PlayButton
tap PlayButton
tap DifficultyMedium
if not preference SkipIntro 1
    tap SkipIntroOption
end
if not preference Tutorial 0
    tap TutorialOption
end
tap StartButton
wait scene level
wait control within 180
wait 1
)");
    Interpreter{game, {}}.Run(ReadScript(folder.Path() / "start.play"));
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
