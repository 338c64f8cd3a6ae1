#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/camera.h"

namespace vorn {

class CharacterController;

/// Keeps the direction in which the player wants to look, and chooses which follower moves the camera.
class PlayerCameraMovement final : public Component, public virtual IPlayerCameraMovement {
public:
    static void Describe(Schema<PlayerCameraMovement>& schema);

    Ref<vorn::FollowRagdoll> FollowRagdoll() const override { return followRagdoll; }
    Ref<LookAtTransform> LookAt() const override { return lookAt; }
    Ref<FollowTransformSmooth> FollowSmooth() const override { return followSmooth; }

    /// A pitch that was read back as 350 means 10 degrees up, and must not be clamped as 350 down.
    void SetDesiredRotation(Vec2 value) override { desiredRotation = {value.x, Wrap180(value.y)}; }
    void ForceRotation() override;
    void StartSmoothCamera() override;

    void LookAtTarget(const Ref<Transform>& transformToLook) override;
    Task<> AttachToTransform(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                             CancellationToken token) override;
    Task<> AttachToTransformAndCopy(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                    CancellationToken token) override;
    Task<> SetTransformToFollow(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                CancellationToken token) override;
    void UpdateMovement() override;
    void SetCameraLimits(const Ref<ICameraParameters>& limits) override;

    void Orbit(Vec2 delta);

private:
    Quat DesiredView() const { return FromEuler({desiredRotation.y, desiredRotation.x, 0}); }

    Ref<FollowTransformSmooth> followSmooth;
    Ref<vorn::FollowRagdoll> followRagdoll;
    Ref<LookAtTransform> lookAt;
    Ref<Transform> cameraTransform;
    Ref<CharacterController> characterController;
    Ref<ICameraParameters> walkCameraParams;

    /// Empty while the walking limits hold.
    Ref<ICameraParameters> currentLimits;
    Vec2 desiredRotation;
};

}  // namespace vorn
