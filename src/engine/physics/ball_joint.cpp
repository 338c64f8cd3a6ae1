/*
 * Joins two bodies at a pivot that is fixed when the joint is created. Loading finds the bodies,
 * creation works out the frames, and enabling and disabling add the tie to the physics space and
 * remove it.
 */
#include "engine/physics/ball_joint.h"

#include "engine/physics/detail/space.h"

namespace vorn {

BallJoint::BallJoint() = default;
BallJoint::~BallJoint() = default;

void BallJoint::Describe(Schema<BallJoint>& schema) {
    schema.Field("base", &BallJoint::base)
        .Field("anchor", &BallJoint::anchor)
        .Field("axis", &BallJoint::axis)
        .Field("swing", &BallJoint::swing)
        .Field("twist", &BallJoint::twist);
}

void BallJoint::OnLoaded(Reader& reader, const Node& fields) {
    limb = Find<RigidBody>();
    // The search starts at the parent, since from the object itself it would find the limb.
    if (!base && GetObject().Parent()) base = GetObject().Parent()->FindInParents<RigidBody>();
    if (!limb || !base || limb == base)
        reader.Fault(fields, "a joint needs a body on its object and another as its base");
    if (Normalized(axis) == Vec3{0}) reader.Fault(fields, "the axis of a joint needs a direction");
}

void BallJoint::OnCreated() {
    const Transform& own = GetTransform();
    // A tie twists about its x axis, so x is turned onto the joint's axis.
    const btTransform pivot =
        detail::ToBullet(own.PointToWorld(anchor), own.Rotation() * Quat{kRight, Normalized(axis)});
    tie = std::make_unique<detail::Tie>();
    // Both frames describe one pivot, so the pose at creation has no swing or twist.
    tie->frameInLimb = detail::PoseOf(own).inverseTimes(pivot);
    tie->frameInBase = detail::PoseOf(base->GetTransform()).inverseTimes(pivot);
    tie->swingRadians = glm::radians(swing);
    tie->twistRadians = glm::radians(twist);
}

void BallJoint::OnEnabled() {
    if (!limb || !base) return;
    tie->limb = &limb->GetBody();
    tie->base = &base->GetBody();
    limb->space->Add(*tie);
}

void BallJoint::OnDisabled() {
    // The tie has no limb until it is first enabled.
    if (tie && tie->limb) limb->space->GetSimulation().Remove(*tie);
}

}  // namespace vorn
