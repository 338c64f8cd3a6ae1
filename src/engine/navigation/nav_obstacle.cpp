/*
 * Tells `Navigation` whether this object cuts the mesh, and with what shape. Switching it or its
 * carving takes effect at once, whereas movement passes through `CutOnceStill`, which waits for
 * rest.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace vorn {
namespace {

constexpr float kStillSeconds = 0.2f;

}  // namespace

void NavObstacle::Describe(Schema<NavObstacle>& schema) {
    schema.Field("carving", &NavObstacle::carving)
        .Field("center", &NavObstacle::center)
        .Field("size", &NavObstacle::size);
}

void NavObstacle::SetCarving(bool value) {
    if (std::exchange(carving, value) != value) UpdateCut();
}

Shape NavObstacle::GetShape() const {
    // An explicit size wins over the colliders; with neither, a unit box scaled by the object is
    // used.
    if (const Ref<Collider> collider = size ? nullptr : GetObject().FindInChildren<Collider>())
        return collider->GetShape();
    const Transform& transform = GetTransform();
    return Shape::Box(transform.PointToWorld(center), size.value_or(Vec3{1}) * transform.Scale(), transform.Rotation());
}

void NavObstacle::OnEnabled() {
    GetTransform().AddMoveListener(*this);
    UpdateCut();
}

void NavObstacle::OnDisabled() {
    GetTransform().RemoveMoveListener(*this);
    UpdateCut();
}

void NavObstacle::OnMoved(Transform&) {
    // While one task waits, further moves start no second one; its loop notices them by the
    // changed shape.
    if (carving && !moving) CutOnceStill();
}

void NavObstacle::UpdateCut() {
    Navigation& navigation = GetWorld().Get<Navigation>();
    navigation.Enlist(navigation.obstacles, *this, IsLive() && carving);
}

// Drawing tiles anew is too dear to follow a moving thing frame by frame.
Task<> NavObstacle::CutOnceStill() {
    const ScopedFlag busy{moving};
    co_await NextFrame();
    Shape before;
    do {
        // Compares shapes 0.2 seconds apart, so a door that swings for a second is cut anew after
        // it stops.
        before = GetShape();
        co_await WaitSeconds(kStillSeconds);
    } while (GetShape() != before);
    UpdateCut();
}

}  // namespace vorn
