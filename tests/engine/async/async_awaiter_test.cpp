/*
 * Checks how waiting for a promise and a cancellation token ends. Whichever comes first decides:
 * the promise's own completion stands, while a cancellation during the wait completes the promise
 * with true.
 */
#include "engine/async/async_awaiter.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(AwaitTask, EndsWithThePromiseAndThenIgnoresTheToken) {
    const CancellationSource source;
    const Promise<bool> promise;
    const Task<> wait = AsyncAwaiter::AwaitTask(promise, source.Token());
    EXPECT_FALSE(wait.IsDone());

    promise.Complete(false);
    // Too late to matter: the result stays false.
    source.Cancel();
    EXPECT_TRUE(wait.Succeeded());
    EXPECT_FALSE(promise.GetTask().Result());
}

TEST(AwaitTask, OnlyACancellationDuringTheWaitCompletesThePromise) {
    const CancellationSource source;
    const Promise<bool> during;
    const Task<> wait = AsyncAwaiter::AwaitTask(during, source.Token());
    source.Cancel();
    // The wait counts as succeeded, not as cancelled.
    ASSERT_TRUE(wait.Succeeded());
    EXPECT_TRUE(during.GetTask().Result());

    const Promise<bool> after;
    // The token is cancelled already, so the wait ends at once and leaves the promise pending.
    EXPECT_TRUE(AsyncAwaiter::AwaitTask(after, source.Token()).Succeeded());
    EXPECT_TRUE(after.IsPending());
}

TEST(AwaitTask, AReplacedPromiseFreesItsWaiter) {
    const CancellationSource source;
    Promise<bool> promise;
    const Task<> wait = AsyncAwaiter::AwaitTask(promise, source.Token());

    // Drops the old promise while it is waited for, which cancels the wait. The cancellation below
    // does not reach the new one.
    promise = {};
    source.Cancel();
    EXPECT_TRUE(wait.WasCancelled());
    EXPECT_TRUE(promise.IsPending());
}

}  // namespace
}  // namespace vorn
