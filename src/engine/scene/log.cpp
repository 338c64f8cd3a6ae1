/*
 * Formats a message into a local buffer and raises it through OnLine as a view that is valid only
 * until Write returns.
 */
#include "engine/scene/log.h"

namespace vorn {

void Logger::Write(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    OnLine.Raise(level, {line.data(), line.size()});
}

}  // namespace vorn
