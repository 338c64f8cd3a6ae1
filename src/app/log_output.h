#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/log.h"

namespace spdlog {
class logger;
}

namespace vorn {

/// Writes a log's lines to the console and to a file.
class LogOutput {
public:
    /// A new file begins with every run, and the last run's stays beside it: see `PreviousLogOf`.
    enum class Start { Anew, Continue };

    /// An empty path is no file. A file that cannot be written is a warning.
    LogOutput(bool toConsole, const std::filesystem::path& file, Start start = Start::Anew);

    void Write(LogLevel level, std::string_view line);

private:
    std::shared_ptr<spdlog::logger> logger;
};

/// Where a log goes that a newer run has taken the place of: `vorn.log` is kept as `vorn.previous.log`.
std::filesystem::path PreviousLogOf(const std::filesystem::path& file);

}  // namespace vorn
