#pragma once

#include "engine/physics/rigid_body.h"

namespace vorn {

namespace detail {
struct Tie;
}

/// Hangs the body of its object on another one, within a cone around the pose in which the two were made. It is what
/// holds a ragdoll together. Two joined bodies do not collide with each other.
class BallJoint final : public Component {
public:
    static void Describe(Schema<BallJoint>& schema);

    BallJoint();
    ~BallJoint() override;

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<RigidBody> limb;
    /// By default the nearest body above the object.
    Ref<RigidBody> base;
    /// The pivot, and the line along the limb, in the object's space.
    Vec3 anchor;
    Vec3 axis = kUp;
    float swing = 45;
    float twist = 20;
    std::unique_ptr<detail::Tie> tie;
};

}  // namespace vorn
