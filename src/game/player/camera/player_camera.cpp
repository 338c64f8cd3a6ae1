/*
 * Controls the player's view: who moves the camera, how far it sees, and how it shakes or follows
 * a ragdoll. In each late frame the current `cameraMovement` is updated, provided that looking is
 * allowed. Most changes of mode work by switching the followers which that movement exposes. The
 * background and the far plane depend on the darker setting.
 */
#include "game/player/camera/player_camera.h"

#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/interfaces/settings.h"
#include "game/player/camera/camera_followers.h"
#include "game/player/camera/player_camera_movement.h"

namespace vorn {

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kStrongShake = 0.3f;
constexpr float kSoftShake = 0.1f;
constexpr Color kBlack{0, 0, 0, 1};

}  // namespace

void PlayerCamera::Describe(Schema<PlayerCamera>& schema) {
    schema.Required("cameraTransform", &PlayerCamera::cameraTransform)
        .Required("characterController", &PlayerCamera::characterController)
        .Required("cam", &PlayerCamera::cam)
        .Required("itemsCamera", &PlayerCamera::itemsCamera)
        .Required("stunedTransformStandUp", &PlayerCamera::stunedTransformStandUp)
        .Required("stunedTransformCrouch", &PlayerCamera::stunedTransformCrouch)
        .Required("playerCameraMovement", &PlayerCamera::playerCameraMovement)
        .Required("defaultFarClipPlane", &PlayerCamera::defaultFarClipPlane)
        .Required("darkerFarClipPlane", &PlayerCamera::darkerFarClipPlane)
        .Inject(&PlayerCamera::settings, &PlayerCamera::tweens);
}

// The player's own movement is the one in charge until `SetCameraMovement` puts another in its
// place.
void PlayerCamera::OnLoaded(Reader&, const Node&) { cameraMovement = playerCameraMovement; }

void PlayerCamera::OnLateFrame() {
    if (canLook) cameraMovement->UpdateMovement();
}

void PlayerCamera::Free() {
    cameraMovement->LookAt()->SetComponentEnabled(false);
    cameraMovement->FollowSmooth()->Disattach();
    // Read after the followers are released, and handed on so that the movement carries on from
    // the present view. Yaw comes first there: Euler angles of (10, 90, 0) become {90, 10}.
    const Vec3 angles = GetCameraRotation();
    cameraMovement->SetDesiredRotation({angles.y, angles.x});
}

void PlayerCamera::MoveCamera(BidimensionalInput input) {
    // Goes to the player's own movement, even while another one is current.
    if (canLook) playerCameraMovement->Orbit({-input.vertical, -input.horizontal});
}

float PlayerCamera::CameraFarClipPlane() const { return cam->FarClip(); }

void PlayerCamera::SetCameraFarClipPlane(float value) { cam->SetFarClip(value); }

void PlayerCamera::SetRenderItems(bool value) { itemsCamera->SetComponentEnabled(value); }

void PlayerCamera::SetMainTargetPosition(Vec3 position) {
    cameraMovement->FollowSmooth()->SetTransformToFollowPosition(position);
}

void PlayerCamera::StartRagDollCamera() {
    characterController->SetComponentEnabled(false);
    // These two would go on writing to the transform that the ragdoll's follower moves, so they
    // are switched off before it starts.
    cameraMovement->LookAt()->SetComponentEnabled(false);
    cameraMovement->FollowSmooth()->SetComponentEnabled(false);
    cameraMovement->FollowRagdoll()->SetComponentEnabled(true);
    cameraMovement->FollowRagdoll()->StartCamera();
}

void PlayerCamera::ShakeCameraStrong() { ShakeBy(kStrongShake); }

void PlayerCamera::ShakeCameraSoft() { ShakeBy(kSoftShake); }

void PlayerCamera::ShakeBy(float strength) {
    tweens->ShakePosition(*cameraTransform, {.strength = Vec3{strength}}, kShakeSeconds);
}

void PlayerCamera::RestoreFarClipPlane() {
    // Replaces whatever `SetCameraFarClipPlane` had set.
    SetCameraFarClipPlane(settings->Darker() ? darkerFarClipPlane : defaultFarClipPlane);
}

void PlayerCamera::StartCamera() {
    if (settings->Darker()) {
        cam->SetBackground(vorn::Camera::Background::Color);
        // What the far plane cuts off then ends in black instead of showing the sky.
        cam->SetBackgroundColor(kBlack);
    } else {
        cam->SetBackground(vorn::Camera::Background::Sky);
    }
    RestoreFarClipPlane();
}

void PlayerCamera::SetStunedTransform(bool standingUp) {
    Free();
    const vorn::Transform& place = *(standingUp ? stunedTransformStandUp : stunedTransformCrouch);
    // Only the height is taken over: a local position of (0.2, 1.6, 0.1) puts the follow target at
    // 1.6 straight up.
    SetMainTargetPosition(kUp * place.LocalPosition().y);
    // Sets the camera there at once, without easing. `Free` has already ended an attachment that
    // could pull it elsewhere.
    cameraTransform->SetPose(place.Position(), place.Rotation());
}

}  // namespace vorn
