/*
 * Stores poses relative to the parent and derives world poses on demand. Setters for world values
 * convert them to local ones, and local setters call `MarkMoved` on a change, which marks the
 * subtree stale and tells listeners. The next read recomputes the pose, ancestors first.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace vorn {
namespace {

/// An axis scaled to nothing has no inverse; whatever lies on it stays at 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

bool IsUnturned(const Transform* transform) { return !transform || transform->Rotation() == Quat{1, 0, 0, 0}; }

}  // namespace

Transform* Transform::Parent() const { return object.Parent() ? &object.Parent()->GetTransform() : nullptr; }

void Transform::SetParent(const Ref<Transform>& parent) { object.SetParent(parent ? &parent->GetObject() : nullptr); }

Vec3 Transform::LocalEuler() const { return localEulerKnown ? localEuler : ToEuler(localRotation); }

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Writing back the same rotation returns before the remembered angles are dropped.
    if (std::exchange(localRotation, rotation) == rotation) return;
    localEulerKnown = false;
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void Transform::SetLocalEuler(Vec3 degrees) {
    localEuler = {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
    SetLocalRotation(FromEuler(localEuler));
    // Must follow `SetLocalRotation`, which clears the flag when the rotation changes.
    localEulerKnown = true;
}

Vec3 Transform::Euler() const { return IsUnturned(Parent()) ? LocalEuler() : ToEuler(Rotation()); }

void Transform::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's turn: under a parent at 90 degrees, a wanted 120 about the
    // same axis becomes a local 30. Normalizing keeps rounding errors from building up.
    SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(Parent()->Rotation()) * rotation) : rotation);
}

void Transform::SetScale(Vec3 scale) { SetLocalScale(Parent() ? Unscale(scale, Parent()->Scale()) : scale); }

void Transform::SetEuler(Vec3 degrees) {
    if (IsUnturned(Parent())) {
        SetLocalEuler(degrees);
    } else {
        SetRotation(FromEuler(degrees));
    }
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{0}) SetRotation(Facing(direction, up));
}

// Undoes each level from the root down: position, then rotation, then scale. For an unturned root
// at x = 2 with scale 2, the world x = 8 gives (8 - 2) / 2 = 3.
Vec3 Transform::PointToLocal(Vec3 world) const {
    const Vec3 inParent = Parent() ? Parent()->PointToLocal(world) : world;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::AddMoveListener(MoveListener& listener) {
    listeners.push_back(&listener);
    // Reading the pose clears `stale`; otherwise `MarkMoved` would return early and the new
    // listener would miss the next move.
    WorldPose();
}

void Transform::RemoveMoveListener(MoveListener& listener) { std::erase(listeners, &listener); }

std::string Transform::DebugName() const { return object.DebugName(); }

void Transform::Recompute() const {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4{localPosition, 1};

    if (const Transform* parent = Parent()) {
        // Refreshes the ancestors first, so no fresh transform ever lies below a stale one.
        const Pose& above = parent->WorldPose();
        worldPose = {above.matrix * local, above.rotation * localRotation, above.scale * localScale};
    } else {
        worldPose = {local, localRotation, localScale};
    }
    stale = false;
}

void Transform::MarkMoved() {
    // Already stale means that the descendants are stale too and the listeners have been told, so
    // repeated moves between two reads cost only this check.
    if (std::exchange(stale, true)) return;
    for (SceneObject* child : object.Children()) child->GetTransform().MarkMoved();
    for (MoveListener* listener : listeners) listener->OnMoved(*this);
}

}  // namespace vorn
