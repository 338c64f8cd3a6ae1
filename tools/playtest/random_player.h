#pragma once

#include <map>
#include <optional>

#include "coverage.h"
#include "interpreter.h"

namespace vorn::playtest {

/// Plays the game through, on every difficulty, and strays from it at random: it walks off, uses whatever it finds,
/// presses every key and button at any moment, hides, cheats, dies and leaves for the menu, and keeps no steady frame
/// rate. Then it takes up whichever stage of the game comes next from where the game now stands. Until it has won the
/// game, a run where the cast catches him is a trial that it gives up after a while. It throws when the game breaks,
/// loses the player, or leaves him with nothing to do.
class RandomPlayer {
public:
    /// The errands are a script that defines the stages of the game and what else it sets out to do.
    RandomPlayer(GameProbe& game, std::uint64_t seed, const std::filesystem::path& errands = DefaultErrands());

    /// Those beside the playtest's sources.
    static std::filesystem::path DefaultErrands();

    void Play(double seconds);
    /// Prints each errand as it sets out, and why it failed.
    void SetTelling(bool telling) { tells = telling; }
    const Coverage& Reached() const { return coverage; }

private:
    /// What strays are after, which makes some acts likelier than others.
    enum class Whim { Anything, Wander, PressKeys, Tap, Fight, Hide, Pause };

    void Watch();
    std::string Situation();
    /// The command of the errand that the game's state calls for, or "" when there is nothing to do but wait.
    std::string NextErrand();
    std::string BeginRun();
    /// A walk into a room not yet seen, or "" when none is left; within a reach of the player or of a place, one not
    /// tried lately.
    std::string Explore(std::optional<float> within = std::nullopt, std::optional<Vec3> around = std::nullopt);
    /// Taps a way back if the screen shows one; else, if asked, anything.
    /// The number of a side trip of the errands.
    int ChooseSideTrip();
    /// The side trips whose event has not been achieved in this play.
    std::vector<int> UntriedSideTrips() const;
    void ClearTheWay(bool orTapSomething = true);
    /// Whether the game has been won in this play.
    bool Won() const;
    /// Most stages of this run are won, and the game not yet.
    bool FarAlong();
    /// The errand that ends a run that the game is not to be won in, once its trial is over (see kTrialRunSeconds), or
    /// "" while it goes on.
    std::string TrialEnding();
    void RunErrand(const std::string& command);
    /// Now and then, in the middle of an errand.
    void MaybeStray();
    bool TutorialUnderWay();
    void Stray();
    void ActAtRandom(Whim whim);
    /// Until the game has been won, a run on Ghost, where he means to win it, is not ended on a whim.
    bool MayEndTheRun();
    /// All that may be tapped, but for the pause panel's way to the menu if asked.
    std::vector<Vec2> TappablePoints(bool butTheExit = false);
    void TapSomething();
    void ActInLevel();
    void UseSomething();
    void Wander();

    GameProbe& game;
    Controls controls{game};
    Pilot pilot{game, controls};
    Interpreter errands{game, {}};
    Script errandScript;
    Random random;
    std::uint64_t seed;
    Coverage coverage{game};
    double endTime = 0;
    double lastSignOfLife = 0;
    bool straying = false;
    bool midErrand = false;
    bool interrupted = false;
    bool tells = false;
    /// Whether the last frame was in the level: a run begins where it was not.
    bool wasInLevel = false;
    double runBegan = 0;
    /// How often he has gone to the keeper to be caught since the trial of this run was over.
    int capturesAsked = 0;
    /// Whether the errand under way is a stage, which the end of the trial cuts short.
    bool cutShortForTheTrial = false;
    /// The errand that failed last, and how often in a row: one that keeps failing is given up for a while.
    std::string failedErrand;
    int failures = 0;
    /// When it last set out for each room not yet seen.
    std::map<std::string, double> lastLookedInto;
    NavPath way;
    /// Kept apart from the pilot's own failures, which are all in a day's play.
    std::optional<std::string> verdict;
};

}  // namespace vorn::playtest
