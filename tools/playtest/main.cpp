/*
 * Turns command-line options into one playtest run, and the run's outcome into the exit code. Play
 * builds the game and its lookout, then lets a random player loose for a span of game time or has
 * an interpreter run a script. A handler on the game's frames prints the trace meanwhile. Failures
 * travel as exceptions: those during play are reported with the end of the log, while those before
 * it, as from a bad size, reach main, which prints just the message.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "interpreter.h"
#include "lookout.h"
#include "random_player.h"

namespace {

using namespace vorn;
using namespace vorn::playtest;

constexpr std::size_t kLinesOfLogInReport = 15;

struct Options {
    AppOptions app{.windowless = true, .logsToConsole = false};
    std::filesystem::path script;
    std::filesystem::path shotFolder;
    std::filesystem::path coverageFile;
    double randomSeconds = 0;
    double traceSeconds = 0;
    std::string size = "1280x720";
    std::vector<std::string> variables;
};

void DescribeOptions(CLI::App& parser, Options& options) {
    // Exactly one of the two must be given, so neither or both is a parse error, and Play can tell
    // the mode from whether the script's path is empty.
    CLI::App& subject = *parser.add_option_group("What to play")->require_option(1);
    subject.add_option("script", options.script, "A script, as described in docs/playtests.md");
    subject.add_option("--random", options.randomSeconds, "Plays at random for so many seconds of game time");
    parser.add_option("--coverage", options.coverageFile, "With --random: where to write what it reached, as JSON");
    parser.add_option("--seed", options.app.seed, "The seed of all randomness");
    parser.add_option("--content", options.app.contentFolder, "The content folder");
    parser.add_option("--data", options.app.dataFolder, "The folder for preferences and the log; by default none");
    parser.add_option("--shots", options.shotFolder, "The folder for screenshots; by default none are taken");
    parser.add_option("--size", options.size, "WxH of the screen");
    parser.add_option("--set", options.variables, "NAME=VALUE: a variable of the script, which its own `set` leaves");
    parser.add_flag("--verbose", options.app.logsToConsole, "Prints the game's log");
    parser.add_option("--trace", options.traceSeconds, "Prints where the player and the enemies are, so often");
}

/// Where the player and each enemy on its legs are, and what the enemies are about.
void Trace(GameProbe& game, Lookout& lookout) {
    if (!game.HasControl()) return;
    const Vec3 feet = game.Feet();
    std::string line = fmt::format("[{:7.1f}] at ({:.1f}, {:.1f}, {:.1f})", game.Now(), feet.x, feet.y, feet.z);
    for (const Sighting& enemy : lookout.Watchers()) {
        line += fmt::format("; {} {}{} ({:.1f}, {:.1f}, {:.1f}) {:.1f} m", enemy.name, EnumName(enemy.state),
                            enemy.seesPlayer ? " seeing" : "", enemy.feet.x, enemy.feet.y, enemy.feet.z,
                            Distance(enemy.feet, feet));
    }
    fmt::print("{}\n", line);
}

void Report(GameProbe& game, const Options& options, const std::exception& error) {
    // What the script printed comes before the report, also where both streams go to one file.
    std::fflush(stdout);
    fmt::print(stderr, "The log ends:\n  {}\n", fmt::join(game.LastLines(kLinesOfLogInReport), "\n  "));
    fmt::print(stderr, "FAILED after {:.1f} s with --seed {}: {}\n", game.Now(), options.app.seed, error.what());
    if (!options.shotFolder.empty()) game.App().SaveScreenshot(options.shotFolder / "failure.png");
}

int Play(Options& options) {
    const std::optional<WindowSize> size = WindowSize::Parse(options.size);
    if (!size) throw Failure(fmt::format("--size: {}", WindowSize::kExpected));
    options.app.size = *size;
    // At random the script stays empty and is not run.
    const Script script = options.script.empty() ? Script{} : ReadScript(options.script);

    GameProbe game{options.app};
    Lookout lookout{game};
    double nextTrace = 0;
    // The handler holds the lookout and the next time by reference, so both are declared before
    // the connection and outlive it.
    const Connection tracing = game.OnFrame.Connect(nullptr, [&] {
        if (options.traceSeconds <= 0 || game.Now() < nextTrace) return;
        // Counted from this frame, not from the time that was due: with --trace 2, a line at 0.5 s
        // makes the next due at 2.5 s, and if that falls on a frame at 2.52 s, the one after is
        // due at 4.52 s. A trace skipped for want of control uses up its turn too.
        nextTrace = game.Now() + options.traceSeconds;
        Trace(game, lookout);
    });
    try {
        if (options.script.empty()) {
            RandomPlayer player{game, options.app.seed};
            player.SetTelling(options.app.logsToConsole);
            const auto writeCoverage = [&] {
                if (!options.coverageFile.empty()) player.Reached().Write(options.coverageFile);
            };
            try {
                player.Play(options.randomSeconds);
            } catch (const std::exception&) {
                // What was reached before a failure is written as well; the same exception then
                // goes on to the outer handler, which reports it.
                writeCoverage();
                throw;
            }
            writeCoverage();
        } else {
            Interpreter interpreter{game, options.shotFolder};
            // Fixed before the script runs, so that its own `set` finds them already there.
            for (const std::string& variable : options.variables) interpreter.Fix(variable);
            interpreter.Run(script);
        }
    } catch (const std::exception& error) {
        // Caught here and not left to main, because the report needs the game, which is gone once
        // Play is left.
        Report(game, options, error);
        return EXIT_FAILURE;
    }
    fmt::print("Passed after {:.1f} s of play.\n", game.Now());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App parser{"Plays Vorn without a window, through keys, mouse and touches.", "vorn-playtest"};
    Options options;
    DescribeOptions(parser, options);
    // On --help or a parse error this returns from main with the parser's own exit code, before
    // any game is built.
    CLI11_PARSE(parser, count, arguments);
    try {
        return Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
