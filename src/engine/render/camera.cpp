/*
 * Turns a camera's settings and its object's transform into a view matrix and into conversions
 * between screen and world. While enabled, a camera stands in the stage's list, which the frame
 * painter walks from first to last. The extent of the view is worked out afresh from the field of
 * view and the screen size at each call, so rays, screen points and the matrix agree.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail/stage.h"
#include "engine/render/graphics.h"

namespace vorn {
namespace {

constexpr float kNarrowestView = 1;
constexpr float kWidestView = 179;
constexpr float kLeastDepth = 1e-3f;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("order", &Camera::order)
        .Field("layers", &Camera::layers)
        .Field("background", &Camera::background)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Method("SetFieldOfView", &Camera::SetFieldOfView);
}

float Camera::NearClip() const { return std::max(nearClip, kLeastDepth); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offCentre = (point / ScreenSize() * 2.0f - 1.0f) * HalfViewAtOneMetre();
    return {GetTransform().Position(), GetTransform().DirectionToWorld(Normalized(Vec3{offCentre, 1}))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // Keeps the division below away from zero for a point level with the camera. The z handed back
    // is still the true one.
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    return {(Vec2{seen} / (HalfViewAtOneMetre() * depth) + 1.0f) * 0.5f * ScreenSize(), seen.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const { return {Vec2{point} / ScreenSize(), point.z}; }

Vec2 Camera::HalfViewAtOneMetre() const {
    // At 60 degrees the height is tan(30), about 0.58, and a 1280x720 screen makes the width about
    // 1.03. The clamp keeps the tangent positive and finite.
    const float height = std::tan(glm::radians(std::clamp(fieldOfView, kNarrowestView, kWidestView)) * 0.5f);
    const Vec2 screen = ScreenSize();
    return {height * screen.x / screen.y, height};
}

Mat4 Camera::ViewProjection() const {
    const float near = NearClip();
    const Vec2 half = HalfViewAtOneMetre() * near;
    // The far plane stays at least twice as far as the near one, since the projection divides by
    // their difference.
    const Mat4 projection = glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, near, std::max(farClip, near * 2));
    // The projection looks along -Z, and the camera along +Z.
    const Mat4 view = glm::scale(projection, {1, 1, -1}) * glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
    return glm::translate(view, -GetTransform().Position());
}

void Camera::OnEnabled() {
    std::vector<Camera*>& cameras = GetWorld().Get<detail::Stage>().cameras;
    // Lands behind cameras of equal order: a new 3 among 0, 3, 5 goes just before the 5.
    cameras.insert(std::ranges::upper_bound(cameras, order, {}, &Camera::order), this);
}

void Camera::OnDisabled() { std::erase(GetWorld().Get<detail::Stage>().cameras, this); }

Vec2 Camera::ScreenSize() const { return GetWorld().Get<Graphics>().ScreenSize(); }

}  // namespace vorn
