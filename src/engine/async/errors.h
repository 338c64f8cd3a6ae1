#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace vorn {

/// Thrown at a wait that was cancelled. It ends a flow silently, and is no `std::exception` so that a handler of
/// errors does not catch it by accident.
struct Cancelled {};

std::string ErrorText(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

/// Reports an error that has no caller to go to: that of a dropped task or of a scope guard.
void ReportStrayError(std::string_view message) noexcept;

/// Receives the stray errors of this thread while it lives. Each world has one, which writes to its log.
class StrayErrorSink {
public:
    explicit StrayErrorSink(std::function<void(std::string_view)> receiver);
    StrayErrorSink(const StrayErrorSink&) = delete;
    StrayErrorSink& operator=(const StrayErrorSink&) = delete;
    ~StrayErrorSink();

private:
    friend void ReportStrayError(std::string_view message) noexcept;

    std::function<void(std::string_view)> receiver;
    StrayErrorSink* outer;
};

}  // namespace vorn
