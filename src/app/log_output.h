#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/log.h"

namespace spdlog {
class logger;
}

namespace vorn {

/// Writes a log's lines to the console and to a file, which starts anew with every run.
class LogOutput {
public:
    /// An empty path is no file. A file that cannot be written is a warning.
    LogOutput(bool toConsole, const std::filesystem::path& file);

    void Write(LogLevel level, std::string_view line);

private:
    std::shared_ptr<spdlog::logger> logger;
};

}  // namespace vorn
