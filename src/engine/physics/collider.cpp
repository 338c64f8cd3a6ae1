/*
 * Turns each collider's measures and transform into a world shape, and keeps the physics space
 * informed of changes. Moves and new measures only note a change, while a new layer, parent or
 * trigger flag also asks for refiling. Both pass through the collider's proxy, which is made on
 * first use and forgotten by the space on destruction.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/space.h"
#include "engine/physics/physics.h"

namespace vorn {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::center).Field("trigger", &Collider::trigger);
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Refile();
}

Bounds Collider::GetBounds() const {
    const Shape shape = GetShape();
    return Bounds::Around(shape.center, 2.0f * shape.WorldHalfExtents());
}

Ref<RigidBody> Collider::AttachedBody() const { return GetObject().FindInParents<RigidBody>(); }

SceneObject& Collider::BodyObject() const {
    const Ref<RigidBody> body = AttachedBody();
    return body ? body->GetObject() : GetObject();
}

void Collider::OnCreated() {
    GetObject().OnLayerChanged.Add(this, &Collider::Refile);
    // A new parent can mean a different attached body.
    GetObject().OnHierarchyChanged.Add(this, &Collider::Refile);
}

void Collider::OnEnabled() {
    GetTransform().AddMoveListener(*this);
    // Changes made while the collider was off were not passed on, so enabling catches up on them.
    Refile();
}

void Collider::OnDisabled() {
    GetTransform().RemoveMoveListener(*this);
    GetSpace().SwitchOff(GetProxy());
}

void Collider::OnDestroyed() { GetSpace().Forget(GetProxy()); }

detail::Space& Collider::GetSpace() {
    if (!space) space = &GetWorld().Get<Physics>().GetSpace();
    return *space;
}

detail::Proxy& Collider::GetProxy() {
    if (!proxy) proxy = GetSpace().NewProxy(*this);
    return *proxy;
}

void Collider::NoteChange() {
    if (IsLive()) GetSpace().NoteChange(GetProxy());
}

void Collider::Refile() {
    // Set before the liveness check in NoteChange, so the request is kept even when the space is
    // not told.
    GetProxy().needsRefiling = true;
    NoteChange();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) { schema.Base<Collider>().Field("size", &BoxCollider::size); }

Shape BoxCollider::GetShape() const {
    return Shape::Box(WorldCenter(), size * GetTransform().Scale(), GetTransform().Rotation());
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::GetShape() const {
    // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2, -3)
    // gives 1.5.
    const Vec3 radii = glm::abs(GetTransform().Scale() * radius);
    return Shape::Sphere(WorldCenter(), std::max({radii.x, radii.y, radii.z}));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

Shape CapsuleCollider::GetShape() const {
    const int along = static_cast<int>(axis);
    const Vec3 scale = glm::abs(GetTransform().Scale());
    // The radius follows the larger scale of the two axes across the capsule; for Y, index 1,
    // these are 2 and 0.
    const float worldRadius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Half the height never falls below the radius: height 0.6 with radius 0.5 gives 0.5 instead
    // of 0.3.
    const float halfHeight = std::max(height * scale[along] / 2, worldRadius);

    Quat rotation = GetTransform().Rotation();
    // The shape's long side is its y axis. A quarter turn about z or x lays it along X or Z,
    // within the object's own rotation.
    if (axis != CapsuleAxis::Y) rotation *= AroundAxis(axis == CapsuleAxis::X ? kForward : kRight, 90);
    return {ShapeKind::Capsule, WorldCenter(), rotation, {worldRadius, halfHeight, worldRadius}};
}

}  // namespace vorn
