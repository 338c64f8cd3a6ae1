/*
 * Passes calls on a handle to the animation state behind it. The handle holds the state weakly;
 * each call goes through `ActiveState`, which locks it for the length of the call and answers null
 * when it is gone or has ended.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/detail/tween_state.h"

namespace vorn {
namespace {

// The cast is unchecked, so a `TweenSequence` must never be built round any other kind of tween.
std::shared_ptr<detail::SequenceTween> AsSequence(const std::shared_ptr<detail::TweenState>& state) {
    return std::static_pointer_cast<detail::SequenceTween>(state);
}

}  // namespace

std::shared_ptr<detail::TweenState> Tween::ActiveState() const {
    std::shared_ptr<detail::TweenState> active = state.lock();
    return active && !active->HasEnded() ? active : nullptr;
}

bool Tween::IsActive() const { return ActiveState() != nullptr; }

Tween Tween::SetEase(Ease ease) const {
    if (const auto active = ActiveState()) active->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int passes, LoopMode mode) const {
    if (const auto active = ActiveState()) {
        // 0 becomes one pass, and any negative count becomes endless.
        active->passes = passes < 0 ? kEndless : std::max(passes, 1);
        active->loopMode = mode;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    // Counts only for an animation that stands alone, as members follow the clock of their
    // sequence.
    if (const auto active = ActiveState()) active->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> callback) const {
    if (const auto active = ActiveState()) active->completed.Connect(owner, std::move(callback)).Keep();
    return *this;
}

Tween Tween::OnKill(const Tracked* owner, std::function<void()> callback) const {
    if (const auto active = ActiveState()) active->killed.Connect(owner, std::move(callback)).Keep();
    return *this;
}

void Tween::Kill() const {
    // Killing a member ends that member alone; its sequence keeps its length and runs on.
    if (const auto active = ActiveState()) active->End(detail::TweenState::Outcome::Killed);
}

TweenSequence TweenSequence::Append(const Tween& member) const {
    // A member that has ended arrives as null and is ignored, but the start for later `Join` calls
    // still moves to the end of the sequence.
    if (const auto sequence = AsSequence(ActiveState())) sequence->Append(member.ActiveState());
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& member) const {
    if (const auto sequence = AsSequence(ActiveState())) sequence->Join(member.ActiveState());
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (const auto sequence = AsSequence(ActiveState())) sequence->AppendInterval(seconds);
    return *this;
}

}  // namespace vorn
