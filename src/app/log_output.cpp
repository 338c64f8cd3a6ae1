#include "app/log_output.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vorn {

LogOutput::LogOutput(bool toConsole, const std::filesystem::path& file)
    : logger(std::make_shared<spdlog::logger>("vorn")) {
    if (toConsole) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    std::string failure;
    try {
        if (!file.empty()) logger->sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(file, true));
    } catch (const spdlog::spdlog_ex& error) {
        failure = error.what();
    }
    logger->set_pattern("%T.%e %^%l%$: %v");
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
    if (!failure.empty()) logger->warn("The log is not being saved: {}", failure);
}

void LogOutput::Write(LogLevel level, std::string_view line) {
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger->log(kLevels.at(static_cast<std::size_t>(level)), line);
}

}  // namespace vorn
