#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace vorn {

class RigidBody;

namespace detail {
class Space;
struct Proxy;
}  // namespace detail

/// Marks a component that moves its object about. The colliders at and below it are no scenery: trigger volumes notice
/// them from the start, and the navigation mesh is built without them.
class IMover : public virtual Tracked {};

/// A shape that blocks, or as a trigger volume only notices. Switch it with `SetComponentEnabled`.
class Collider : public Component, private MoveListener {
public:
    static void Describe(Schema<Collider>& schema);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// In the object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }

    /// These three follow the transform at once, and work on a collider that is switched off.
    virtual Shape GetShape() const = 0;
    Bounds GetBounds() const;
    bool Contains(Vec3 point) const { return GetShape().Contains(point); }

    const std::string& Tag() const { return GetObject().Tag(); }
    bool HasTag(std::string_view tag) const { return GetObject().HasTag(tag); }
    /// The nearest body on this object or above it, if any.
    Ref<RigidBody> AttachedBody() const;
    /// The object of that body; without one, the collider's own.
    SceneObject& BodyObject() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    template <class T>
    void Reshape(T& measure, T value) {
        if (std::exchange(measure, value) != value) NoteChange();
    }
    Vec3 WorldCenter() const { return GetTransform().PointToWorld(center); }
    detail::Space& GetSpace();
    detail::Proxy& GetProxy();

private:
    friend class Physics;
    friend class RigidBody;

    void OnMoved(Transform&) override { NoteChange(); }
    void NoteChange();
    /// For a change of the layer, the body or the trigger flag.
    void Refile();

    Vec3 center;
    bool trigger = false;
    detail::Space* space = nullptr;
    std::unique_ptr<detail::Proxy> proxy;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }
    Shape GetShape() const override;

private:
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    Shape GetShape() const override;

private:
    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip. A capsule lower than it is wide is a sphere.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }
    Shape GetShape() const override;

private:
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace vorn
