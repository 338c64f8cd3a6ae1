#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween_async.h"

namespace vorn {

enum class Space { World, Local };

struct Shake {
    /// The widest swing along each axis: metres, or degrees.
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may miss the way straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// A kick that swings back to rest.
struct Punch {
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// From 0 to 1: how far it swings past the rest on its way back.
    float elasticity = 1;
};

/// Makes and runs value animations. Each starts by itself with the next tween phase, where it reads its start value; it
/// runs on game time with `kDefaultEase` unless told otherwise, also on an inactive target, and dies with its target.
class Tweens final : public System {
public:
    explicit Tweens(World& world);

    /// Animates a number, vector, colour or rotation from what `get()` answers to `to`, through `set(value)`. Neither
    /// is called once `target` is destroyed.
    template <class Get, class Set, class Value = std::remove_cvref_t<std::invoke_result_t<Get>>>
    Tween Animate(const Tracked& target, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
        return Drive(target, seconds, [get, set, to, from = std::optional<Value>{}](float progress) mutable {
            if (!from) from = get();
            set(progress == 1 ? to : Blend(*from, to, progress));
        });
    }

    /// Animates a property: `Animate(*group, &CanvasGroup::Opacity, &CanvasGroup::SetOpacity, 0, 0.2f)`.
    template <class Target, class Value, class Class, class Set>
    Tween Animate(Target& target, Value (Class::*get)() const, Set set, std::remove_cvref_t<Value> to, float seconds) {
        const auto read = [&target, get] { return (target.*get)(); };
        const auto write = [&target, set](const auto& value) { (target.*set)(value); };
        return Animate(target, read, write, to, seconds);
    }

    /// The most general form: `show` is handed the eased progress, from 0 to 1.
    Tween Drive(const Tracked& target, float seconds, std::function<void(float)> show);

    Tween MoveTo(Transform& transform, Vec3 position, float seconds, Space space = Space::World);
    /// Turns each Euler angle the shortest way.
    Tween RotateTo(Transform& transform, Vec3 degrees, float seconds, Space space = Space::World);
    Tween RotateTo(Transform& transform, Quat rotation, float seconds, Space space = Space::World);
    /// Turns to face a world position, without rolling on the way.
    Tween LookAt(Transform& transform, Vec3 point, float seconds);
    Tween ScaleTo(Transform& transform, Vec3 localScale, float seconds);

    /// These add to whatever local pose the transform has, so they can overlap without leaving it displaced.
    Tween MoveBy(Transform& transform, Vec3 offset, float seconds);
    /// Around the transform's own axes, and by any number of full turns.
    Tween RotateBy(Transform& transform, Vec3 degrees, float seconds);
    Tween ScaleBy(Transform& transform, Vec3 addedScale, float seconds);
    Tween ShakePosition(Transform& transform, const Shake& shake, float seconds);
    Tween ShakeRotation(Transform& transform, const Shake& shake, float seconds);
    Tween PunchScale(Transform& transform, const Punch& punch, float seconds);

    /// An empty sequence, to be filled before the next tween phase.
    TweenSequence Sequence();

    /// Kills every animation of the target, and every sequence that has one.
    void KillAll(const Tracked& target);

private:
    /// Unlike `Lerp`, these follow an ease that overshoots.
    template <class Value>
    static Value Blend(const Value& from, const Value& to, float progress) {
        return from + (to - from) * progress;
    }
    static Color Blend(const Color& from, const Color& to, float progress);
    static Quat Blend(const Quat& from, const Quat& to, float progress);

    Tween Start(std::shared_ptr<detail::TweenState> tween);
    void Step();

    World& world;
    std::vector<std::shared_ptr<detail::TweenState>> running;
};

}  // namespace vorn
