#include "engine/tween/tween_async.h"

namespace vorn {
namespace {

/// Stands for one wait on the callbacks that it adds to its animation, which are skipped and dropped once it is gone.
class WaitOnTween final : public Tracked {};

Task<> AwaitEnd(Tween tween, CancellationToken token) {
    const WaitOnTween wait;
    Task<> ended;
    {
        // Only the animation holds the promise, so that a wait on one that goes down with its world is freed too.
        const Promise<> promise;
        const auto finish = [promise] { promise.Complete(); };
        tween.OnComplete(&wait, finish).OnKill(&wait, finish);
        ended = promise.GetTask();
    }
    const Connection cancellation = token.OnCancel([tween] { tween.Kill(); });
    co_await ended;
}

}  // namespace

Task<> TweenAsyncExtensions::DOAsync(const Tween& tween, const CancellationToken& token) {
    if (token.IsCancelled() || !tween.IsActive()) return {};
    return AwaitEnd(tween, token);
}

}  // namespace vorn
