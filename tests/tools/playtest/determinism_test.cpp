/*
 * Plays a game twice with the same seed, by a script in one test and at random in the other, and
 * expects both records to match entry for entry. Each recording builds its own GameProbe, so the
 * second run does not carry on from the first.
 */
#include "playtest/interpreter.h"
#include "playtest/random_player.h"
#include "support/temporary_folder.h"

namespace vorn::playtest {
namespace {

/// What a run showed: every line of its log, and where the player stood twice a second.
std::vector<std::string> Record(std::uint64_t seed, const std::function<void(GameProbe&)>& play) {
    GameProbe game{{.contentFolder = VORN_CONTENT_DIR, .seed = seed, .windowless = true, .logsToConsole = false}};
    std::vector<std::string> places;
    int frame = 0;
    const Connection watching = game.OnFrame.Connect(nullptr, [&] {
        // Counts before it tests, so the first place noted is at frame 30, the next at 60.
        if (++frame % 30 != 0) return;
        const Vec3 feet = game.Feet();
        // Five decimals let a drift of 0.00001 in a coordinate tell two runs apart.
        places.push_back(fmt::format("{} {:.5f} {:.5f} {:.5f}", frame, feet.x, feet.y, feet.z));
    });
    play(game);
    std::vector<std::string> record{game.LastLines(std::numeric_limits<std::size_t>::max()).begin(),
                                    game.LastLines(std::numeric_limits<std::size_t>::max()).end()};
    record.insert(record.end(), places.begin(), places.end());
    return record;
}

TEST(Determinism, TheSameSeedAndScriptPlayTheSameGame) {
    TemporaryFolder folder;
    const std::filesystem::path script = folder.Write("walk.play", fmt::format(R"(
include {}/../tests/playthroughs/common.play
start_run Medium
move 0.3 1 2
look 0 1 0
move -1 0.5 1
)",
                                                                               VORN_CONTENT_DIR));
    const auto scripted = [&](GameProbe& game) { Interpreter{game, {}}.Run(ReadScript(script)); };
    const std::vector<std::string> first = Record(5, scripted);
    // Two nearly empty records would match without proving anything.
    EXPECT_GT(first.size(), 20U);
    EXPECT_EQ(Record(5, scripted), first);
}

TEST(Determinism, TheSameSeedPlaysAtRandomTheSameWay) {
    const auto random = [](GameProbe& game) { RandomPlayer{game, 11}.Play(120); };
    const std::vector<std::string> first = Record(11, random);
    EXPECT_EQ(Record(11, random), first);
    // Without this, a game that ignored its seed would pass too. Both the game's seed and the
    // player's change.
    EXPECT_NE(Record(12, [](GameProbe& game) { RandomPlayer{game, 12}.Play(120); }), first);
}

}  // namespace
}  // namespace vorn::playtest
