/*
 * Declares the component through which other code reaches the player's view. It holds references
 * to the cameras, the rig's transform and the movement that steers it; short accessors sit here,
 * and whatever needs the full types is in the source file.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/camera.h"

namespace vorn {

// Declarations are enough, since these are held only through `Ref`.
class CharacterController;
class ISettings;
class PlayerCameraMovement;
class Tweens;

/// The first-person view. The followers of the rig sit on `cameraTransform` itself.
class PlayerCamera final : public Component, public virtual IPlayerCamera {
public:
    static void Describe(Schema<PlayerCamera>& schema);

    // The type needs its `vorn::` prefix in this class, because the method of the same name hides
    // it. The same goes for `Camera`.
    Ref<vorn::Transform> Transform() const override { return cameraTransform; }
    bool CanLook() const override { return canLook; }
    void SetCanLook(bool value) override { canLook = value; }
    Ref<IPlayerCameraMovement> CameraMovement() const override { return cameraMovement; }
    void SetCameraMovement(const Ref<IPlayerCameraMovement>& value) override { cameraMovement = value; }
    void Free() override;
    // Stops both the updates and the input, until `SetCanLook(true)`.
    void StopCameraMovement() override { canLook = false; }
    void MoveCamera(BidimensionalInput input) override;

    Ref<vorn::Camera> Camera() const override { return cam; }
    float CameraFarClipPlane() const override;
    void SetCameraFarClipPlane(float value) override;
    float DefaultFarClipPlane() const override { return defaultFarClipPlane; }
    void SetRenderItems(bool value) override;
    Vec3 GetCameraRotation() const override { return cameraTransform->Euler(); }
    void SetCameraRotation(Vec3 eulerAngles) override { cameraTransform->SetEuler(eulerAngles); }
    void SetMainTargetPosition(Vec3 position) override;
    void StartRagDollCamera() override;
    void ShakeCameraStrong() override;
    void ShakeCameraSoft() override;
    void RestoreFarClipPlane() override;
    void StartCamera() override;
    void SetStunedTransform(bool standingUp) override;

private:
    // Copies a reference that is read from the data, so it has to run after the fields are filled.
    void OnLoaded(Reader&, const Node&) override;
    void OnLateFrame() override;
    void ShakeBy(float strength);

    Ref<vorn::Transform> cameraTransform;
    Ref<CharacterController> characterController;
    Ref<vorn::Camera> cam;
    // A camera of its own for the items, so they can be switched off while `cam` goes on drawing.
    Ref<vorn::Camera> itemsCamera;
    Ref<vorn::Transform> stunedTransformStandUp;
    Ref<vorn::Transform> stunedTransformCrouch;
    // Fixed once loaded, and the receiver of the look input.
    Ref<PlayerCameraMovement> playerCameraMovement;
    // Required in the data, so the zeros here are only initial values.
    float defaultFarClipPlane = 0;
    float darkerFarClipPlane = 0;
    Ref<ISettings> settings;
    Ref<Tweens> tweens;

    // The movement in charge at the moment, which may differ from `playerCameraMovement`. It is
    // empty until `OnLoaded`.
    Ref<IPlayerCameraMovement> cameraMovement;
    bool canLook = true;
};

}  // namespace vorn
