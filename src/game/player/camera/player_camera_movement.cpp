/*
 * Keeps the wanted yaw and pitch in `desiredRotation` and eases the camera towards them. Input and
 * new limits change only that wish, and the camera follows when `UpdateMovement` runs, or at once
 * with `ForceRotation`. The calls that attach or follow a transform go straight to `followSmooth`,
 * and the caller gets its task.
 */
#include "game/player/camera/player_camera_movement.h"

#include "engine/physics/character_controller.h"
#include "game/player/camera/camera_followers.h"

namespace vorn {

namespace {

/// The share of the remaining turn that the camera would make in a second.
constexpr float kTurnRate = 20;

}  // namespace

void PlayerCameraMovement::Describe(Schema<PlayerCameraMovement>& schema) {
    schema.Required("followSmooth", &PlayerCameraMovement::followSmooth)
        .Required("followRagdoll", &PlayerCameraMovement::followRagdoll)
        .Required("lookAt", &PlayerCameraMovement::lookAt)
        .Required("cameraTransform", &PlayerCameraMovement::cameraTransform)
        .Required("characterController", &PlayerCameraMovement::characterController)
        .Required("walkCameraParams", &PlayerCameraMovement::walkCameraParams);
}

void PlayerCameraMovement::Orbit(Vec2 delta) {
    // The limits of a close view end with their level, and the run may end in the middle of that view.
    desiredRotation = (currentLimits ? currentLimits : walkCameraParams)->DoOrbit(desiredRotation, delta);
}

void PlayerCameraMovement::ForceRotation() { cameraTransform->SetRotation(DesiredView()); }

// The two followers are switched together and in opposite ways, so the ragdoll does not go on
// moving the camera while the smooth one follows.
void PlayerCameraMovement::StartSmoothCamera() {
    characterController->SetComponentEnabled(true);
    followSmooth->SetComponentEnabled(true);
    followRagdoll->SetComponentEnabled(false);
}

void PlayerCameraMovement::LookAtTarget(const Ref<Transform>& transformToLook) {
    lookAt->SetTransformToFollow(transformToLook);
    lookAt->SetComponentEnabled(true);
}

Task<> PlayerCameraMovement::AttachToTransform(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                               CancellationToken token) {
    return followSmooth->AttachToTransform(transformToAttach, offset, attachTime, token);
}

Task<> PlayerCameraMovement::AttachToTransformAndCopy(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                                      CancellationToken token) {
    return followSmooth->AttachToTransformAndCopy(transformToAttach, offset, attachTime, token);
}

Task<> PlayerCameraMovement::SetTransformToFollow(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                                  CancellationToken token) {
    return followSmooth->SetTransformToFollow(transformToAttach, offset, attachTime, token);
}

void PlayerCameraMovement::UpdateMovement() {
    const Quat from = cameraTransform->Rotation();
    // A quaternion and its negative are the same rotation. With a negative dot product the blend
    // would take the long way round, so the target is negated first.
    const Quat to = glm::dot(from, DesiredView()) < 0 ? -DesiredView() : DesiredView();
    // A step of 0.02 s covers 0.02 * 20 = 0.4 of the gap, and from 0.05 s on the clamp lets the
    // camera arrive without overshooting. The blend shortens the quaternion, hence the
    // normalizing.
    cameraTransform->SetRotation(glm::normalize(glm::lerp(from, to, Clamp01(GetClock().Step() * kTurnRate))));
    // The body takes the wanted yaw without easing, and no pitch, so it stays upright when the
    // player looks up or down.
    characterController->GetTransform().SetEuler({0, desiredRotation.x, 0});
}

void PlayerCameraMovement::SetCameraLimits(const Ref<ICameraParameters>& limits) {
    currentLimits = limits;
    // New limits start from the middle of their view. Empty limits leave the view where it is, and
    // `Orbit` goes back to the walking limits.
    if (limits) desiredRotation = limits->CentreView();
}

}  // namespace vorn
