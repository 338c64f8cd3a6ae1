#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "engine/platform/window.h"

namespace vorn {

/// How the application is to run.
struct AppOptions {
    /// Empty for the content that the program was built with.
    std::filesystem::path contentFolder;
    /// For the preferences and the log. With none, nothing is read or kept.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    WindowSize size;
    bool fullscreen = false;
    /// No window and no sound device. A frame is drawn only when one is asked for, into memory.
    bool windowless = false;
    bool logsToConsole = true;
};

/// Reads the game's command line. When the program is not to run (help, version, a mistake) it has said so, and the
/// answer is the exit status.
std::variant<AppOptions, int> ParseCommandLine(int count, const char* const* arguments);

}  // namespace vorn
