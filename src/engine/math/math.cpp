/*
 * Wraps glm so that degenerate input gives a usable answer: a missing direction yields zero or no
 * rotation instead of a division by zero. `Normalized` with its cutoff `kShortest` carries this,
 * and `AroundAxis` and `Facing` build on it. Blends clamp their weight, and steps return `to`
 * itself once it is within reach.
 */
#include "engine/math/math.h"

namespace vorn {
namespace {

constexpr float kShortest = 1e-5f;

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

bool Bounds::Contains(Vec3 point) const { return Overlaps({point, point}); }

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::greaterThanEqual(other.max, min)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

float Curve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly right of `x`, so `before.x` <= `x` < `after->x` and a key hit
    // exactly gives its own y. With keys (0, 0) and (2, 10), x = 0.5 blends by 0.25 to 2.5.
    const auto after = std::ranges::upper_bound(keys, x, {}, [](Vec2 key) { return key.x; });
    if (after == keys.begin()) return keys.front().y;
    if (after == keys.end()) return keys.back().y;
    const Vec2 before = *std::prev(after);
    return Lerp(before.y, after->y, InverseLerp(before.x, after->x, x));
}

Color Lerp(const Color& from, const Color& to, float t) {
    const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Raising the limit to zero covers equal rotations: an angle of 0 returns `to` here and does
    // not reach the division.
    return angle <= std::max(maxDegrees, 0.0f) ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kShortest ? vector / length : Vec3{0};
}

Vec2 Normalized(Vec2 vector) { return Vec2{Normalized(Vec3{vector, 0})}; }

float AngleBetween(Vec3 a, Vec3 b) {
    if (Length(a) <= kShortest || Length(b) <= kShortest) return 0;
    // Both terms scale with the lengths, so the vectors need not have length 1.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are one rotation; dropping the sign of w picks the shorter
    // turn, so 270 degrees reads as 90.
    return glm::degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float Wrap360(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // For -1e-6 the sum rounds to 360 itself, which belongs at 0.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float Wrap180(float degrees) {
    const float wrapped = Wrap360(degrees);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

Quat AroundAxis(Vec3 axis, float degrees) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn; it is all counted as yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    // Both heights carry the factor cos(pitch), which cancels in the ratio but vanishes when
    // vertical.
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);

    // Rounding noise just below zero must not read back as almost 360.
    const auto readable = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Wrap360(glm::degrees(radians)); };
    return {readable(pitch), readable(yaw), readable(roll)};
}

Quat Facing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return Quat{1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // An `up` along `forward` leaves no sideways axis, so a world axis well away from `z` is made
    // perpendicular to it instead.
    if (x == Vec3{0}) x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? kRight : kForward, z)));
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

}  // namespace vorn
