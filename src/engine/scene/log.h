#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/async/event.h"

namespace vorn {

enum class LogLevel { Info, Warning, Error };

/// The world's log. The application sends its lines to the console and a file; tests listen to them.
class Logger {
public:
    template <class... Args>
    void Info(fmt::format_string<const Args&...> format, const Args&... args) const {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warning(fmt::format_string<const Args&...> format, const Args&... args) const {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<const Args&...> format, const Args&... args) const {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    Event<LogLevel, std::string_view> OnLine;

private:
    void Write(LogLevel level, fmt::string_view format, fmt::format_args args) const;
};

}  // namespace vorn
