/*
 * Turns elapsed time into eased progress and hands it to the effect of a subclass. `Advance` adds
 * up the time and calls `Seek`, which finds the pass and calls `Show`; a sequence's `Show` in turn
 * calls `Seek` on its members, which need no clock of their own. `End` takes effect once, and
 * `Seek` ignores a state that has ended.
 */
#include "engine/tween/detail/tween_state.h"

#include <ranges>

#include "engine/math/math.h"

namespace vorn::detail {
namespace {

/// Frame times that should add up to a length exactly fall short of it by their rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void TweenState::Advance(float seconds) {
    if (HasLostTarget()) {
        End(Outcome::Killed);
        return;
    }
    elapsed += seconds;
    const bool timeIsUp = passes != Tween::kEndless && elapsed + kTimeTolerance >= Length();
    // The exact end is shown before `End`, after which `Seek` would do nothing.
    Seek(timeIsUp ? Length() : elapsed);
    if (timeIsUp) End(Outcome::Completed);
}

void TweenState::Seek(double time) {
    if (ended) return;
    const bool isOver = PassLength() <= 0 || (passes != Tween::kEndless && time >= Length());
    const double position = isOver ? std::abs(passes) : time / PassLength();
    // With passes of 2 seconds, time 5 gives position 2.5, so pass 2 at progress 0.5. At the end
    // of 3 passes `floor` would give pass 3 at progress 0, the start again, so the last pass is
    // taken at progress 1.
    const double pass = isOver ? position - 1 : std::floor(position);
    const bool backwards = loopMode == LoopMode::BackAndForth && std::fmod(pass, 2.0) == 1.0;
    const auto progress = static_cast<float>(position - pass);
    Show(ApplyEase(ease, backwards ? 1 - progress : progress));
}

void TweenState::End(Outcome outcome) {
    if (ended) return;
    // Set before the callbacks run, so that a `Kill` from one of them does nothing.
    ended = true;
    OnEnded(outcome);
    (outcome == Outcome::Completed ? completed : killed).Raise();
}

ValueTween::ValueTween(Ref<const Tracked> target, float seconds, std::function<void(float)> show)
    : TweenState(kDefaultEase), target(std::move(target)), seconds(seconds > 0 ? seconds : 0), show(std::move(show)) {}

void SequenceTween::Append(std::shared_ptr<TweenState> member) {
    lastAppendedStart = length;
    Join(std::move(member));
}

void SequenceTween::Join(std::shared_ptr<TweenState> member) {
    if (!member || member->isMember || member.get() == this) return;
    member->isMember = true;
    member->passes = std::max(member->passes, 1);
    // The member's length is taken once, so its loops must be set before it is added.
    length = std::max(length, lastAppendedStart + member->Length());
    members.push_back({std::move(member), lastAppendedStart});
}

void SequenceTween::AppendInterval(float seconds) {
    lastAppendedStart = length;
    length += std::max(seconds, 0.0f);
}

bool SequenceTween::Animates(const Tracked& object) const {
    return std::ranges::any_of(members, [&](const Member& member) { return member.tween->Animates(object); });
}

bool SequenceTween::HasLostTarget() const {
    return std::ranges::any_of(members, [](const Member& member) { return member.tween->HasLostTarget(); });
}

void SequenceTween::Show(float easedProgress) {
    const float time = Clamp01(easedProgress) * length;
    const float previous = std::exchange(shownTime, time);

    // Only the members that the stretch of time touches are shown, in the order in which it passes them.
    const auto show = [&](const Member& member) {
        const float end = member.start + member.tween->Length();
        if (member.start > std::max(previous, time) || end < std::min(previous, time)) return;
        member.tween->Seek(time >= end ? member.tween->Length() : std::max(time - member.start, 0.0f));
    };
    // Going back, as when a loop restarts, later members are rewound first, so a value that two
    // members share ends up as the earlier one leaves it.
    if (time >= previous) {
        std::ranges::for_each(members, show);
    } else {
        std::ranges::for_each(std::views::reverse(members), show);
    }
}

void SequenceTween::OnEnded(Outcome outcome) {
    for (const Member& member : members) member.tween->End(outcome);
}

}  // namespace vorn::detail
