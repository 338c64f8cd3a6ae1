#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace vorn::AsyncAwaiter {

/// Ends when the promise does. Cancelling the token during the wait completes the promise with true; a token that is
/// cancelled already ends the wait at once and leaves the promise alone. The wait is no copy of the promise, so
/// dropping or replacing that still cancels it.
Task<> AwaitTask(const Promise<bool>& promise, const CancellationToken& token);

}  // namespace vorn::AsyncAwaiter
