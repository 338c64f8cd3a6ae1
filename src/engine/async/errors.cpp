/*
 * Turns captured exceptions into text, and routes errors without a caller to the current thread's
 * innermost sink, or to stderr when there is none. The sinks of a thread form a stack linked
 * through their outer pointers.
 */
#include "engine/async/errors.h"

#include <cstdio>
#include <utility>

namespace vorn {
namespace {

thread_local StrayErrorSink* innermostSink = nullptr;

}  // namespace

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const Cancelled&) {
        return "cancelled";
    } catch (...) {
        return "unknown error";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportStrayError(std::string_view message) noexcept {
    if (innermostSink) {
        innermostSink->receiver(message);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
}

StrayErrorSink::StrayErrorSink(std::function<void(std::string_view)> receiver)
    : receiver(std::move(receiver)), outer(std::exchange(innermostSink, this)) {}

StrayErrorSink::~StrayErrorSink() {
    // A sink need not die innermost first: with A, B and C nested and B ending early, C's outer
    // becomes A.
    StrayErrorSink** link = &innermostSink;
    while (*link != this) link = &(*link)->outer;
    *link = outer;
}

}  // namespace vorn
