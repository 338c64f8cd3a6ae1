#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <optional>
#include <variant>

#include "engine/physics/shape.h"

namespace vorn::detail {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform{ToBullet(rotation), ToBullet(position)};
}
inline Vec3 ToVec3(const btVector3& vector) { return Vec3{glm::dvec3{vector.x(), vector.y(), vector.z()}}; }
inline Quat ToQuat(const btQuaternion& rotation) {
    return Quat{glm::dquat{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

/// Where a moving shape or a ray first meets another shape. The normal points out of the shape that was met.
struct Impact {
    btScalar fraction = 0;
    btVector3 point;
    btVector3 normal;
};

/// A `Shape` as Bullet sees it. Resizing it allocates nothing and keeps the address of its geometry.
class Convex {
public:
    Convex() : Convex(Shape{}) {}
    explicit Convex(const Shape& shape);
    Convex(const Convex&) = delete;
    Convex& operator=(const Convex&) = delete;

    bool HasSizeOf(const Shape& shape) const;
    void Resize(const Shape& shape);
    btConvexShape& Geometry() const { return *geometry; }
    const btVector3& HalfExtents() const { return halfExtents; }
    btDbvtVolume Bounds() const;

    bool Overlaps(const Convex& other) const;
    /// The shortest move that takes this shape out of `other`, if the two overlap.
    std::optional<btVector3> WayOutOf(const Convex& other) const;
    /// Moves this shape by `motion` until it comes within `clearance` of `other`. Moving along or away meets nothing.
    std::optional<Impact> Sweep(const btVector3& motion, const Convex& other, btScalar clearance = 0) const;
    /// Where a line enters this shape. A line that starts inside meets nothing.
    std::optional<Impact> MeetLine(const btVector3& from, const btVector3& to) const;

    btTransform pose;

private:
    ShapeKind kind = ShapeKind::Box;
    btVector3 halfExtents;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> storage;
    btConvexShape* geometry = nullptr;
};

}  // namespace vorn::detail
