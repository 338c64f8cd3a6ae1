/*
 * Turns the command line into options with CLI11, which writes into the fields of `options` as it
 * parses, so a field whose option is not given keeps the value it had before.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "engine/platform/folders.h"

namespace vorn {

std::variant<AppOptions, int> ParseCommandLine(int count, const char* const* arguments) {
    // Each run gets a new seed unless `--seed` replaces it.
    AppOptions options{.seed = std::random_device{}()};
    const auto readSize = [&options](const std::string& text) {
        const std::optional<WindowSize> size = WindowSize::Parse(text);
        // This is a kind of `ParseError`, so a bad size is caught and reported below like other
        // mistakes.
        if (!size) throw CLI::ValidationError("--size", std::string{WindowSize::kExpected});
        options.size = *size;
    };

    CLI::App parser{"Vorn, a first-person stealth horror game.", "vorn"};
    parser.set_version_flag("--version", "Vorn " VORN_VERSION);
    parser.add_option("--content", options.contentFolder, "The content folder to play")->type_name("DIR");
    parser.add_option("--data", options.dataFolder, "Where the preferences and the log are kept")->type_name("DIR");
    parser.add_option("--seed", options.seed, "Makes all chance repeatable")->type_name("N");
    parser.add_option_function<std::string>("--size", readSize, "The window's size (1280x720)")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here as exceptions too; `exit` prints their text and answers 0
        // for them.
        return parser.exit(error);
    }

    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder("vorn");
    return options;
}

}  // namespace vorn
