/*
 * Builds a wait that a cancellation can end by settling the promise's own outcome with true.
 */
#include "engine/async/async_awaiter.h"

namespace vorn {
namespace {

/// Reaches the outcome that a promise shares with its waiters.
struct OutcomeAccess : detail::EndAwaiter {
    // Naming the member through a derived struct gives access to it where a base's protected
    // member would be out of reach.
    static Shared<detail::Outcome> Of(const Task<bool>& task) { return task.Ended().*&OutcomeAccess::outcome; }
};

void CompleteWithTrue(detail::Outcome& outcome) {
    // A result that came first stands.
    if (!outcome.IsPending()) return;
    // The value must be in place before the status says that there is one.
    static_cast<detail::ValueOutcome<bool>&>(outcome).value = true;
    outcome.Settle(detail::Outcome::Status::Succeeded);
}

// The unused parameter lives in the coroutine's frame and so holds the registration for as long as
// the wait.
Task<> AwaitWhileRegistered(Task<bool> task, [[maybe_unused]] Connection registration) { co_await task; }

}  // namespace

Task<> AsyncAwaiter::AwaitTask(const Promise<bool>& promise, const CancellationToken& token) {
    if (token.IsCancelled()) return {};
    const Task<bool> task = promise.GetTask();
    return AwaitWhileRegistered(task,
                                token.OnCancel([outcome = OutcomeAccess::Of(task)] { CompleteWithTrue(*outcome); }));
}

}  // namespace vorn
