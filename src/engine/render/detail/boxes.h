#pragma once

#include "engine/math/math.h"

namespace vorn::detail {

/// The upright box around a moved one.
inline Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    const glm::mat3 spread{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    return Bounds::Around(Vec3{matrix * Vec4{box.Center(), 1}}, spread * box.Size());
}

inline Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

inline Bounds Common(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

inline Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// 0 from inside.
inline float DistanceTo(const Bounds& box, Vec3 point) {
    return Distance(glm::min(glm::max(point, box.min), box.max), point);
}

inline float Volume(const Bounds& box) {
    const Vec3 size = glm::max(box.Size(), 0.0f);
    return size.x * size.y * size.z;
}

inline bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3{matrix}) < 0; }

/// Moves normals as `matrix` moves points, up to their length. Unlike an inverse, it bears a scale of 0.
inline glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 m{matrix};
    const glm::mat3 cofactors{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    const float largest = std::max({Length(cofactors[0]), Length(cofactors[1]), Length(cofactors[2]), 1e-30f});
    return cofactors * ((Mirrors(matrix) ? -1.0f : 1.0f) / largest);
}

}  // namespace vorn::detail
