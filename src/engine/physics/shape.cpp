/*
 * Keeps boxes, spheres and capsules in one form, a centre, a rotation and half extents, and works
 * out bounds and point tests from it. Both queries treat a box by itself and share one formula
 * between the other two kinds, in which a sphere is a capsule with an inner segment of no length.
 */
#include "engine/physics/shape.h"

namespace vorn {

Shape Shape::Box(Vec3 center, Vec3 size, Quat rotation) {
    return {ShapeKind::Box, center, rotation, glm::abs(size) * 0.5f};
}

Shape Shape::Sphere(Vec3 center, float radius) {
    return {.kind = ShapeKind::Sphere, .center = center, .halfExtents = Vec3{radius}};
}

Shape Shape::Capsule(Vec3 first, Vec3 second, float radius) {
    const float length = glm::distance(first, second);
    // Coinciding ends give no direction, and dividing by their distance would give NaN.
    if (length == 0) return Sphere(first, radius);
    const Quat rotation{Vec3{0, 1, 0}, (second - first) / length};
    return {ShapeKind::Capsule, (first + second) * 0.5f, rotation, {radius, radius + length * 0.5f, radius}};
}

Vec3 Shape::WorldHalfExtents() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    if (kind == ShapeKind::Box) {
        return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
               glm::abs(axes[2]) * halfExtents.z;
    }
    // With radius 1 and y 3, a capsule lying along world x gives (2, 0, 0) + 1 = (3, 1, 1).
    return glm::abs(axes[1]) * (halfExtents.y - halfExtents.x) + halfExtents.x;
}

bool Shape::Contains(Vec3 point) const {
    Vec3 local = glm::abs(glm::conjugate(rotation) * (point - center));
    if (kind == ShapeKind::Box) return glm::all(glm::lessThanEqual(local, halfExtents));
    // Takes off the part of y that runs along the inner segment, which leaves the offset from its
    // nearest point.
    local.y = std::max(local.y - (halfExtents.y - halfExtents.x), 0.0f);
    return glm::length(local) <= halfExtents.x;
}

}  // namespace vorn
