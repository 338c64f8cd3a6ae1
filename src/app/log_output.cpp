/*
 * Sends log lines through an spdlog logger that has a console sink, a file sink, both or neither.
 * The constructor moves an old log aside, then opens the file; trouble with either becomes a
 * warning in the sinks that remain, so the game can run without a saved log.
 */
#include "app/log_output.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vorn {
namespace {

/// Keeps the last run's log, which tells why it ended when it ended badly. Answers what went wrong, if anything.
std::string KeepPrevious(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    // A rename replaces the log kept earlier, so only one older run is kept. With an error code, a
    // failure is answered as text and not thrown.
    std::filesystem::rename(file, PreviousLogOf(file), error);
    return error ? fmt::format("The last log cannot be kept as {}: {}", PreviousLogOf(file).string(), error.message())
                 : std::string{};
}

}  // namespace

LogOutput::LogOutput(bool toConsole, const std::filesystem::path& file, Start start)
    : logger(std::make_shared<spdlog::logger>("vorn")) {
    if (toConsole) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    std::string kept;
    std::string failure;
    try {
        if (!file.empty()) {
            // The old file must be moved before the sink opens, since opening it anew empties it.
            if (start == Start::Anew) kept = KeepPrevious(file);
            logger->sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(file, start == Start::Anew));
        }
    } catch (const spdlog::spdlog_ex& error) {
        failure = error.what();
    }
    logger->set_pattern("%T.%e %^%l%$: %v");
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
    // Both warnings wait until the sinks and the pattern are set; logged earlier, they could miss
    // a sink.
    if (!kept.empty()) logger->warn("{}", kept);
    if (!failure.empty()) logger->warn("The log is not being saved: {}", failure);
}

void LogOutput::Write(LogLevel level, std::string_view line) {
    // The level's number is the index here, so this order must match that of `LogLevel`. A number
    // past the end makes `at` throw.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger->log(kLevels.at(static_cast<std::size_t>(level)), line);
}

std::filesystem::path PreviousLogOf(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    return previous.replace_filename(fmt::format("{}.previous{}", file.stem().string(), file.extension().string()));
}

}  // namespace vorn
