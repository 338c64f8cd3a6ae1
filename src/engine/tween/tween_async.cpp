#include "engine/tween/tween_async.h"

namespace vorn {

Task<> TweenAsyncExtensions::DOAsync(const Tween& tween, const CancellationToken& token) {
    if (token.IsCancelled() || !tween.IsActive()) return {};

    // Only the animation holds the wait, so the waiters of one that goes down with its world are freed too.
    struct Wait {
        Promise<> ended;
        Connection cancellation;
    };
    const auto wait = std::make_shared<Wait>();
    wait->cancellation = token.OnCancel([tween] { tween.Kill(); });
    const auto finish = [wait] {
        wait->cancellation.Disconnect();
        wait->ended.Complete();
    };
    tween.OnComplete(nullptr, finish).OnKill(nullptr, finish);
    return wait->ended.GetTask();
}

}  // namespace vorn
