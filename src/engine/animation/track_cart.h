#pragma once

#include "engine/animation/key_curve.h"
#include "engine/animation/moving_component.h"

namespace vorn {

/// Moves its object along a path of straight stretches, facing along it. It stops at the ends of a path that is no
/// loop.
class TrackCart final : public MovingComponent {
public:
    TrackCart() : MovingComponent(Phase::Animation) {}

    static void Describe(Schema<TrackCart>& schema);

    /// In metres a second; below 0 it runs backwards.
    float Speed() const { return speed; }
    void SetSpeed(float value);
    /// In metres from the first point.
    float Travelled() const { return travelled; }

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    bool Advance() override;
    void MoveTo(float distance);

    /// In the space of the object's parent.
    std::vector<Vec3> path;
    bool loop = false;
    float speed = 0;
    float travelled = 0;
    /// The cart faces from its rear wheels to its front ones, and so swings round a corner.
    float wheelbase = 2;

    KeyCurve track;
    float pathLength = 0;
};

}  // namespace vorn
