#pragma once

#include "engine/math/math.h"

namespace vorn {

enum class ShapeKind { Box, Sphere, Capsule };

/// A convex shape placed in the world, with every scale already applied.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    /// Half the size of the box that just holds the shape. A round shape's radius is x; a capsule runs along y.
    Vec3 halfExtents{0.5f};

    static Shape Box(Vec3 center, Vec3 size, Quat rotation = {1, 0, 0, 0});
    static Shape Sphere(Vec3 center, float radius);
    /// The capsule whose two spheres are centred on `first` and `second`.
    static Shape Capsule(Vec3 first, Vec3 second, float radius);

    /// Half the size of the axis-aligned box around the shape.
    Vec3 WorldHalfExtents() const;
    bool Contains(Vec3 point) const;
    bool operator==(const Shape&) const = default;
};

}  // namespace vorn
