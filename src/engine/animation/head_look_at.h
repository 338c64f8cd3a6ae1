#pragma once

#include "engine/animation/moving_component.h"

namespace vorn {

/// Turns a head towards a target, on top of its animation. Without a target, or once the component is disabled, the
/// head eases back.
class HeadLookAt final : public MovingComponent {
public:
    /// The phase that follows the animators'.
    HeadLookAt() : MovingComponent(Phase::Timelines) {}

    static void Describe(Schema<HeadLookAt>& schema);

    const Ref<Transform>& Target() const { return target; }
    void SetTarget(const Ref<Transform>& value);

private:
    bool Advance() override;
    /// The pitch and the yaw, within the limits, that turn the animated head to the target.
    Vec3 AnglesToTarget(const Transform& turned) const;

    /// The object itself when there is none.
    Ref<Transform> head;
    Ref<Transform> target;
    float maxYaw = 75;
    float maxPitch = 45;
    /// About how long the head takes to follow.
    float turnSeconds = 0.15f;

    Vec3 angles;
    Quat animated;
    /// The head's local rotation as this component left it.
    std::optional<Quat> written;
};

}  // namespace vorn
