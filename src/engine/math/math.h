#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

/// Space has Y up, +Z forward and +X right. Angles are degrees. Vectors start as zero and rotations as identity.
namespace vorn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle; y is up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    void Include(Vec3 point);
};

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Straight lines between (x, y) keys in rising order of x, level beyond both ends. Without keys it is 0.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float x) const;
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The blends clamp `t` to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

/// In [0, 180]; 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(const Quat& a, const Quat& b);
/// Positive when the turn from `from` to `to` is a positive one around `axis`.
/// Into [0, 360).
float Wrap360(float degrees);
/// Into (-180, 180].
float Wrap180(float degrees);

/// From (pitch, yaw, roll), applied roll, pitch, yaw. Positive yaw turns right and positive pitch looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// The rotation whose forward is `forward`; identity when that has no direction.
Quat Facing(Vec3 forward, Vec3 up = kUp);

}  // namespace vorn
