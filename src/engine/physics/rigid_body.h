#pragma once

#include "engine/physics/collider.h"

namespace vorn {

namespace detail {
struct Body;
}

enum class ForceMode {
    /// Newtons, for the length of one physics step.
    Force,
    /// Newton seconds, at once.
    Impulse,
    /// As `Force` and `Impulse`, but whatever the mass.
    Acceleration,
    VelocityChange,
};

/// Lets physics move its object, with the solid colliders at and below it as its shape. A kinematic body is moved only
/// by its transform and ignores forces. Writing the transform of a loose body puts it there with its velocity.
class RigidBody final : public Component, public virtual IMover, private MoveListener {
public:
    static void Describe(Schema<RigidBody>& schema);

    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return kinematic; }
    /// A change leaves the body at rest. A force may follow at once.
    void SetKinematic(bool value);
    /// Whether the body is swept along its way, so that it passes through nothing however fast it is. On by default.
    void SetContinuous(bool value);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const;
    /// At rest, and costing nothing until something disturbs it.
    bool IsSleeping() const;

    /// All vectors are in world space; `Transform::DirectionToWorld` converts local ones.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `lift` below the centre, less with the distance and not at all beyond the radius.
    void AddExplosionForce(float strength, Vec3 center, float radius, float lift = 0,
                           ForceMode mode = ForceMode::Force);

private:
    friend class BallJoint;
    friend class detail::Space;

    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnMoved(Transform&) override;

    detail::Body& GetBody();
    void UpdateLooseness();
    void RefileColliders(SceneObject& object);
    /// Brings the body up to date and wakes it. Null when it is not loose.
    detail::Body* ReadyForPush();
    float ImpulseFactor(ForceMode mode) const;

    float mass = 1;
    float friction = 0.6f;
    float bounce = 0;
    float drag = 0;
    float angularDrag = 0.3f;
    bool gravity = true;
    bool kinematic = false;
    bool continuous = true;
    detail::Space* space = nullptr;
    std::unique_ptr<detail::Body> body;
};

}  // namespace vorn
