#pragma once

#include <functional>
#include <memory>

#include "engine/async/tracked.h"
#include "engine/tween/ease.h"

namespace vorn {
namespace detail {
class TweenState;
}

enum class LoopMode {
    Restart,
    /// Every second pass runs backwards.
    BackAndForth,
};

/// A handle to a value animation made by `Tweens`. It may be copied, dropped, or kept after the animation has ended;
/// then, as on an empty handle, every call does nothing. The setters answer the handle, so that they can be chained.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;

    /// True until the animation completes or is killed.
    bool IsActive() const;

    Tween SetEase(Ease ease) const;
    /// `passes` counts each way of a back-and-forth loop.
    Tween SetLoops(int passes, LoopMode mode = LoopMode::Restart) const;
    /// An unscaled animation runs on while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;

    /// Called when the animation has reached its end, unless `owner` (which may be null) is destroyed by then.
    Tween OnComplete(const Tracked* owner, std::function<void()> callback) const;
    /// Called when it is killed or its target is destroyed. An animation either completes or is killed, never both.
    Tween OnKill(const Tracked* owner, std::function<void()> callback) const;

    /// Stops the animation where it stands. The on-kill callbacks run inside this call.
    void Kill() const;

protected:
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state(std::move(state)) {}

    /// Null once the animation has ended.
    std::shared_ptr<detail::TweenState> ActiveState() const;

private:
    friend class Tweens;
    friend class TweenSequence;

    std::weak_ptr<detail::TweenState> state;
};

/// A schedule of animations that plays as one. Its members follow its clock, and each reads its start value when its
/// turn comes. Its own ease, linear at first, shapes the time of the whole. It is killed with any member's target.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    /// The member starts when everything before it has ended. An endless member plays one pass.
    TweenSequence Append(const Tween& member) const;
    /// The member starts together with the one appended last.
    TweenSequence Join(const Tween& member) const;
    TweenSequence AppendInterval(float seconds) const;

private:
    friend class Tweens;

    explicit TweenSequence(const Tween& tween) : Tween(tween) {}
};

}  // namespace vorn
