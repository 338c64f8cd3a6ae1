#include "playtest/coverage.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/interpreter.h"
#include "playtest/random_player.h"
#include "support/temporary_folder.h"

namespace vorn::playtest {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Reached : public testing::Test {
protected:
    /// Plays the script, on the shared procedures, with the coverage looking on.
    void Play(std::string_view text) {
        const std::filesystem::path script = folder.Write(
            "test.play", fmt::format("include {}/../tools/playtest/errands.play\n{}", VORN_CONTENT_DIR, text));
        const Connection watching = game.OnFrame.Connect(nullptr, [this] { coverage.Update(); });
        Interpreter{game, {}}.Run(ReadScript(script));
    }

    TemporaryFolder folder;
    GameProbe game{{.contentFolder = VORN_CONTENT_DIR, .seed = 1, .windowless = true, .logsToConsole = false}};
    Coverage coverage{game};
};

TEST_F(Reached, WhatThereIsComesFromTheLevel) {
    Play("start_run Ghost");
    EXPECT_THAT(coverage.Rooms().all, Contains("NetStoreZone"));
    EXPECT_THAT(coverage.Rooms().all, Contains("BoathouseZone"));
    EXPECT_THAT(coverage.Rooms().all, Not(Contains("Shaft")));
    // Achieved by the components that carry the names, whatever they call the field.
    for (const char* event : {"CellEscaped", "GratingOff", "CellUnlocked", "LampLit", "GameCompleted",
                              "HintZoneEntered", "ElectricGunLoaded", "StokerFedFurnace"}) {
        EXPECT_THAT(coverage.Events().all, Contains(event));
    }
    // Only listened to.
    EXPECT_THAT(coverage.Events().all, Not(Contains("GardenDoorOpened")));
    EXPECT_THAT(coverage.Cutscenes().all, Contains("Final"));
    EXPECT_GT(coverage.Rooms().all.size(), 30U);
    EXPECT_GT(coverage.Cutscenes().all.size(), 5U);
}

TEST_F(Reached, AnEscapeFromTheNetStore) {
    Play("start_run Ghost\nescape_cell\nwalk -1.5 0 7.5");
    EXPECT_THAT(coverage.Rooms().reached, Contains("NetStoreZone"));
    EXPECT_THAT(coverage.Rooms().reached, Contains("HouseEscapeZone"));
    EXPECT_THAT(coverage.Events().reached, Contains("CellEscaped"));
    EXPECT_THAT(coverage.Events().reached, Not(Contains("OfficeOpened")));
    EXPECT_THAT(coverage.Rooms().reached, Not(Contains("BoathouseZone")));
    EXPECT_EQ(coverage.Difficulties(), std::set<std::string>{"Ghost"});
}

// The registry makes new events for each run, and those of the second run count too.
TEST_F(Reached, EventsOfALaterRun) {
    Play(R"(
start_run Easy
leave_for_the_menu
start_run Medium
escape_cell
)");
    EXPECT_THAT(coverage.Events().reached, Contains("CellEscaped"));
    EXPECT_EQ(coverage.Difficulties(), (std::set<std::string>{"Easy", "Medium"}));
}

TEST_F(Reached, IsWrittenAsJson) {
    Play("start_run Ghost");
    const std::filesystem::path file = folder.Path() / "coverage.json";
    coverage.Write(file);
    std::ifstream stream{file};
    const nlohmann::json record = nlohmann::json::parse(stream);
    EXPECT_THAT(record["rooms"]["entered"].get<std::vector<std::string>>(), Contains("NetStoreZone"));
    EXPECT_EQ(record["rooms"]["all"].size(), coverage.Rooms().all.size());
    EXPECT_EQ(record["events"]["achieved"].size(), coverage.Events().reached.size());
    EXPECT_EQ(record["events"]["all"].size(), coverage.Events().all.size());
    EXPECT_EQ(record["cutscenes"]["played"].size(), coverage.Cutscenes().reached.size());
    EXPECT_THAT(record["cutscenes"]["all"].get<std::vector<std::string>>(), Contains("Introduction"));
    EXPECT_EQ(record["difficulties"], nlohmann::json::array({"Ghost"}));
}

// Without the stages of the game it would hardly leave the net store. The seed's first run is on Ghost.
TEST(RandomPlay, GetsOnWithTheGame) {
    GameProbe game{{.contentFolder = VORN_CONTENT_DIR, .seed = 1, .windowless = true, .logsToConsole = false}};
    RandomPlayer player{game, 1};
    player.Play(300);
    EXPECT_THAT(player.Reached().Events().reached, IsSupersetOf({"CellEscaped", "OfficeOpened", "FrontDoorOpened"}));
    EXPECT_GE(player.Reached().Rooms().reached.size(), 8U);
    EXPECT_EQ(player.Reached().Difficulties(), std::set<std::string>{"Ghost"});
}

// The seed's first run is on Medium, where the sneaking takes long: before the game has been won, he gives it up after
// five minutes, by two captures and the way to the menu, each in a few seconds.
TEST(RandomPlay, GivesUpARunWhereTheCastCatchesHimOnceItsTrialIsOver) {
    GameProbe game{{.contentFolder = VORN_CONTENT_DIR, .seed = 3, .windowless = true, .logsToConsole = false}};
    RandomPlayer player{game, 3};
    std::optional<double> firstRunEnded;
    bool begun = false;
    const Connection watching = game.OnFrame.Connect(nullptr, [&] {
        const bool inLevel = game.GetWorld().GetScene().Name() == "level";
        if (begun && !inLevel && !firstRunEnded) firstRunEnded = game.Now();
        begun = begun || inLevel;
    });
    player.Play(480);
    EXPECT_THAT(player.Reached().Difficulties(), testing::Contains("Medium"));
    ASSERT_TRUE(firstRunEnded);
    EXPECT_LT(*firstRunEnded, 420);
}

}  // namespace
}  // namespace vorn::playtest
