/*
 * Makes animations and moves them on in the `Tweens` phase. The factories wrap an effect in a
 * function of progress and pass it to `Start`, which puts it in `running`; `Step` advances what
 * stands there and drops what has ended or joined a sequence. Some effects set a value between a
 * start and a goal, while others add an offset and so mix with other changes to the same
 * transform.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/detail/swings.h"
#include "engine/tween/detail/tween_state.h"

namespace vorn {
namespace {

using Show = std::function<void(float)>;
using Outcome = detail::TweenState::Outcome;
/// Replaces the offset that an animation has put on a transform with another.
using ReplaceOffset = void (*)(Transform& transform, Vec3 previous, Vec3 next);

// Adds only the change: going from offset 2 to 3 moves the transform by 1, so what others have
// done to the position meanwhile stays.
void ReplacePositionOffset(Transform& transform, Vec3 previous, Vec3 next) {
    transform.SetLocalPosition(transform.LocalPosition() + (next - previous));
}

void ReplaceRotationOffset(Transform& transform, Vec3 previous, Vec3 next) {
    // The previous offset is undone from the right, where it was applied. Normalizing the result
    // keeps the rounding of repeated products from building up.
    const Quat without = transform.LocalRotation() * glm::conjugate(FromEuler(previous));
    transform.SetLocalRotation(glm::normalize(without * FromEuler(next)));
}

void ReplaceScaleOffset(Transform& transform, Vec3 previous, Vec3 next) {
    transform.SetLocalScale(transform.LocalScale() + (next - previous));
}

// `applied` remembers the offset now on the transform, so going back to progress 0 takes it off
// again. The transform is held by reference; `TweenState::Advance` checks for a lost target before
// it shows anything.
template <class OffsetAt>
Show Offset(Transform& transform, ReplaceOffset replace, OffsetAt offsetAt) {
    return [&transform, replace, offsetAt = std::move(offsetAt), applied = Vec3{0}](float progress) mutable {
        const Vec3 next = offsetAt(progress);
        replace(transform, std::exchange(applied, next), next);
    };
}

auto GrowingTo(Vec3 whole) {
    return [whole](float progress) { return whole * progress; };
}

/// `goal` is asked for the end angles when the turn begins.
template <class Goal>
Show Turn(Transform& transform, Space space, Goal goal) {
    return [&transform, space, goal, from = std::optional<Vec3>{}, turn = Vec3{0}](float progress) mutable {
        const bool local = space == Space::Local;
        // The start is read at the first call, so a turn in a sequence begins from wherever the
        // members before it have left the transform.
        if (!from) {
            from = local ? transform.LocalEuler() : transform.Euler();
            const Vec3 difference = goal() - *from;
            // Each angle goes the short way: from 350 to 10 the difference of -340 wraps to 20,
            // and the turn ends at 370.
            turn = {Wrap180(difference.x), Wrap180(difference.y), Wrap180(difference.z)};
        }
        (transform.*(local ? &Transform::SetLocalEuler : &Transform::SetEuler))(*from + turn * progress);
    };
}

}  // namespace

Tweens::Tweens(World& world) : world(world) { world.At(Phase::Tweens).Add(this, &Tweens::Step); }

Tween Tweens::Drive(const Tracked& target, float seconds, std::function<void(float)> show) {
    return Start(std::make_shared<detail::ValueTween>(target, seconds, std::move(show)));
}

Tween Tweens::MoveTo(Transform& transform, Vec3 position, float seconds, Space space) {
    if (space == Space::World) {
        return Animate(transform, &Transform::Position, &Transform::SetPosition, position, seconds);
    }
    return Animate(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Tweens::RotateTo(Transform& transform, Vec3 degrees, float seconds, Space space) {
    return Drive(transform, seconds, Turn(transform, space, [degrees] { return degrees; }));
}

Tween Tweens::RotateTo(Transform& transform, Quat rotation, float seconds, Space space) {
    if (space == Space::World) {
        return Animate(transform, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
    }
    return Animate(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

Tween Tweens::LookAt(Transform& transform, Vec3 point, float seconds) {
    // Asked once, when the turn begins, so later movement of the transform does not change the
    // goal. A point at its own position gives no direction, and the angles then stay as they are.
    const auto goal = [&transform, point] {
        const Vec3 direction = Normalized(point - transform.Position());
        return direction == Vec3{0} ? transform.Euler() : ToEuler(Facing(direction));
    };
    return Drive(transform, seconds, Turn(transform, Space::World, goal));
}

Tween Tweens::ScaleTo(Transform& transform, Vec3 localScale, float seconds) {
    return Animate(transform, &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds);
}

Tween Tweens::MoveBy(Transform& transform, Vec3 offset, float seconds) {
    return Drive(transform, seconds, Offset(transform, ReplacePositionOffset, GrowingTo(offset)));
}

Tween Tweens::RotateBy(Transform& transform, Vec3 degrees, float seconds) {
    return Drive(transform, seconds, Offset(transform, ReplaceRotationOffset, GrowingTo(degrees)));
}

Tween Tweens::ScaleBy(Transform& transform, Vec3 addedScale, float seconds) {
    return Drive(transform, seconds, Offset(transform, ReplaceScaleOffset, GrowingTo(addedScale)));
}

// The swings are drawn here, so each pass of a loop repeats them. The ease is linear because
// `Swings` eases between its points itself; the default would crowd the swings towards the start.
Tween Tweens::ShakePosition(Transform& transform, const Shake& shake, float seconds) {
    const detail::Swings swings{shake, seconds, world.GetRandom()};
    return Drive(transform, seconds, Offset(transform, ReplacePositionOffset, swings)).SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Transform& transform, const Shake& shake, float seconds) {
    const detail::Swings swings{shake, seconds, world.GetRandom()};
    return Drive(transform, seconds, Offset(transform, ReplaceRotationOffset, swings)).SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(Transform& transform, const Punch& punch, float seconds) {
    const detail::Swings swings{punch, seconds};
    return Drive(transform, seconds, Offset(transform, ReplaceScaleOffset, swings)).SetEase(Ease::Linear);
}

// Members must be added before the next `Step`: a sequence that is still empty has no length and
// completes there unless it is endless, and adding to it then does nothing.
TweenSequence Tweens::Sequence() { return TweenSequence{Start(std::make_shared<detail::SequenceTween>())}; }

void Tweens::KillAll(const Tracked& target) {
    // A callback may start animations, which are spared and may move the list.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        // A sequence is killed whole if one of its members animates the target. Ended entries stay
        // in the list until `Step` removes them, so the indices hold.
        if (running[index]->Animates(target)) running[index]->End(Outcome::Killed);
    }
}

Color Tweens::Blend(const Color& from, const Color& to, float progress) { return Lerp(from, to, progress); }

Quat Tweens::Blend(const Quat& from, const Quat& to, float progress) { return glm::slerp(from, to, progress); }

// The list owns the animation, while the handle only refers to it. Nothing is shown before `Step`
// next reaches it.
Tween Tweens::Start(std::shared_ptr<detail::TweenState> tween) { return Tween{running.emplace_back(std::move(tween))}; }

void Tweens::Step() {
    // The count is fixed first, so animations started by a callback wait for the next run.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        detail::TweenState& tween = *running[index];
        if (tween.HasEnded() || tween.isMember) continue;

        // Still true afterwards if an exception cut the call short.
        bool failed = true;
        world.Guard([&] {
            tween.Advance(world.GetClock().Step(tween.unscaled ? TimeBase::Unscaled : TimeBase::Scaled));
            failed = false;
        });
        // Otherwise a broken setter would fill the log, and whoever waits for the animation would wait for ever.
        if (failed) world.Guard([&] { tween.End(Outcome::Killed); });
    }
    // A member lives on in its sequence, which shares ownership of it.
    std::erase_if(running, [](const auto& tween) { return tween->HasEnded() || tween->isMember; });
}

}  // namespace vorn
