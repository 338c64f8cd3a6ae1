#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/tween/tween.h"

namespace vorn {
inline namespace TweenAsyncExtensions {

/// Ends, always normally, when the animation completes or is killed. Cancelling the token during the wait kills the
/// animation; a token that is cancelled already ends the wait at once and leaves the animation running.
Task<> DOAsync(const Tween& tween, const CancellationToken& token = {});

}  // namespace TweenAsyncExtensions
}  // namespace vorn
