/*
 * Connects a component to its simulated body. The body is made on first use, and becomes loose
 * while the component is live and not kinematic; each such change refiles the colliders that
 * belong to it. Pushes go through `ReadyForPush`, which works off pending changes and wakes the
 * body before an impulse or velocity is applied. Moves of the transform are only noted, and then
 * only if the simulation cares.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/space.h"
#include "engine/physics/physics.h"

namespace vorn {
namespace {

using detail::ToBullet;
using detail::ToVec3;

/// Bullet wants the share of the speed that is lost in a second.
float LossPerSecond(float drag) { return 1 - std::exp(-drag); }

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

// Forces and accelerations act for one step, impulses and velocity changes at once, so the factor
// 1 leaves those as they are.
float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Clock::kFixedStep : 1;
}

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    // `GetBody` sets `space` along with `body`, so a body implies a space.
    if (body) space->Remove(*body);
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("mass", &RigidBody::mass)
        .Field("friction", &RigidBody::friction)
        .Field("bounce", &RigidBody::bounce)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("gravity", &RigidBody::gravity)
        .Field("kinematic", &RigidBody::kinematic)
        .Field("continuous", &RigidBody::continuous);
}

void RigidBody::OnLoaded(Reader& reader, const Node& fields) {
    if (mass <= 0) reader.Fault(fields, "the mass of a body must be above 0");
}

void RigidBody::OnEnabled() {
    GetTransform().AddMoveListener(*this);
    UpdateLooseness();
}

void RigidBody::OnDisabled() {
    GetTransform().RemoveMoveListener(*this);
    UpdateLooseness();
}

// Colliders that outlive the body let go of it here.
void RigidBody::OnDestroyed() {
    if (body) space->CatchUp();
}

void RigidBody::OnMoved(Transform&) {
    // The bones of a walking figure move every frame, and mean nothing to the simulation.
    const auto isTaut = [](const detail::Tie* tie) { return tie->constraint != nullptr; };
    // A body that is not loose still matters while a fastened joint hangs on it.
    if (body && (body->loose || std::ranges::any_of(body->ties, isTaut))) space->NoteChange(*body);
}

detail::Body& RigidBody::GetBody() {
    if (body) return *body;
    space = &GetWorld().Get<Physics>().GetSpace();
    body = std::make_unique<detail::Body>();
    body->owner = this;
    // The values are copied here, so a later change to a field must be passed on, as
    // `SetContinuous` does.
    body->substance = {mass, friction, bounce, LossPerSecond(drag), LossPerSecond(angularDrag), gravity, continuous};
    return *body;
}

void RigidBody::UpdateLooseness() {
    detail::Body& changed = GetBody();
    // Looseness is settled before the colliders are refiled, because their shelf depends on it.
    space->SetLoose(changed, IsLive() && !kinematic);
    RefileColliders(GetObject());
}

void RigidBody::RefileColliders(SceneObject& object) {
    object.ForEach<Collider>([](Collider& collider) { collider.Refile(); });
    for (SceneObject* child : object.Children()) {
        // Stops at a child with a body of its own, whose colliders belong to that one.
        if (!child->Find<RigidBody>()) RefileColliders(*child);
    }
}

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) != value && IsLive()) UpdateLooseness();
}

void RigidBody::SetContinuous(bool value) {
    continuous = value;
    if (body) body->substance.continuous = value;
}

Vec3 RigidBody::Velocity() const { return body ? ToVec3(body->rigid.getLinearVelocity()) : Vec3{0}; }

Vec3 RigidBody::AngularVelocity() const { return body ? ToVec3(body->rigid.getAngularVelocity()) : Vec3{0}; }

bool RigidBody::IsSleeping() const {
    // A body that still awaits assembly counts as awake, as Bullet cannot tell yet.
    return !body || !body->loose || !(body->awaitsAssembly || body->rigid.isActive());
}

detail::Body* RigidBody::ReadyForPush() {
    if (!body || !body->loose) return nullptr;
    // Catching up assembles the body first, so that a force given right after a change acts on the
    // finished body.
    space->CatchUp();
    space->GetSimulation().Wake(*body);
    return body.get();
}

// Bullet divides an impulse by the mass, so modes that ignore mass multiply by it beforehand. A
// velocity change of 3 at mass 4 becomes an impulse of 12, which gives 3 again.
float RigidBody::ImpulseFactor(ForceMode mode) const { return Duration(mode) * (IgnoresMass(mode) ? mass : 1); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (ReadyForPush()) body->rigid.setLinearVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (ReadyForPush()) body->rigid.applyCentralImpulse(ToBullet(force * ImpulseFactor(mode)));
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    if (!ReadyForPush()) return;
    // Bullet expects the point relative to the centre of mass, in world axes.
    const btVector3 lever = ToBullet(point) - body->rigid.getCenterOfMassPosition();
    body->rigid.applyImpulse(ToBullet(force * ImpulseFactor(mode)), lever);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!ReadyForPush()) return;
    const btVector3 twist = ToBullet(torque * Duration(mode));
    // Turning depends on the inertia, not on the mass alone, so here the velocity is changed
    // directly instead of scaling an impulse.
    if (IgnoresMass(mode)) {
        body->rigid.setAngularVelocity(body->rigid.getAngularVelocity() + twist);
    } else {
        body->rigid.applyTorqueImpulse(twist);
    }
}

void RigidBody::AddExplosionForce(float strength, Vec3 center, float radius, float lift, ForceMode mode) {
    if (!ReadyForPush()) return;
    const Vec3 position = ToVec3(body->rigid.getCenterOfMassPosition());
    // Falls off evenly: at distance 4 of a radius of 10 the share is 0.6.
    const float share = 1 - InverseLerp(0, radius, Distance(position, center));
    const Vec3 away = Normalized(position - center + kUp * lift);
    // A body exactly at the point of the push has no direction away from it and is sent straight
    // up.
    AddForce((away == Vec3{0} ? kUp : away) * strength * share, mode);
}

}  // namespace vorn
