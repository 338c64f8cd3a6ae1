#pragma once

#include "engine/physics/collider.h"

namespace vorn {

struct ContactPoint {
    Vec3 point;
    /// Points out of the other collider, towards the one that is told.
    Vec3 normal;
};

/// The beginning of a touch between two solids, at least one of them a loose body, as one side sees it.
struct Collision {
    /// The other side's collider.
    Ref<Collider> other;
    /// Never empty.
    std::vector<ContactPoint> contacts;
    /// The velocity with which this side's body came into the impact. The body itself has been stopped by now.
    Vec3 impactVelocity;
};

/// A collider that stood in the way of a character controller's move.
struct ControllerHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
};

/// Inherit this to hear of trigger overlaps of the colliders on the component's own object, whether they are the
/// volume or the visitor. Like the other listeners, it is called on a disabled component too.
class ITriggerListener : public virtual Tracked {
public:
    virtual void OnOverlapBegan(Collider& /*other*/) {}
    virtual void OnOverlapEnded(Collider& /*other*/) {}
};

/// Inherit this to hear of collisions of the colliders, or of the body, on the component's own object.
class ICollisionListener : public virtual Tracked {
public:
    virtual void OnCollided(const Collision& collision) = 0;
};

/// Inherit this to hear, inside each move, what the character controller on the component's own object touches.
class IControllerListener : public virtual Tracked {
public:
    virtual void OnControllerTouched(const ControllerHit& hit) = 0;
};

namespace detail {

/// Calls every such listener on the object. An error of one is logged, and the others are still called.
template <class Listener, class Method, class Argument>
void TellListeners(SceneObject& object, Method method, Argument& argument) {
    object.ForEach<Listener>(
        [&](Listener& listener) { object.GetWorld().Guard([&] { (listener.*method)(argument); }, &listener); });
}

}  // namespace detail
}  // namespace vorn
