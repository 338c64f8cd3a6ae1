#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/player/input/interfaces/bidimensional_input.h"

namespace vorn {

class Camera;
class FollowRagdoll;
class FollowTransformSmooth;
class LookAtTransform;
class Transform;

/// How far the player can look to each side. Rotations are (yaw, pitch).
class ICameraParameters : public virtual Tracked {
public:
    virtual Vec2 DoOrbit(Vec2 desiredRotation, Vec2 delta) const = 0;
    virtual Vec2 CentreView() const = 0;
};

/// Turns the camera smoothly.
class ICameraMovement : public virtual Tracked {
public:
    /// Yaw, then pitch.
    virtual void SetDesiredRotation(Vec2 value) = 0;

    virtual void ForceRotation() = 0;
    virtual void StartSmoothCamera() = 0;
};

/// Moves the camera rig: it follows the player's eyes unless it is attached to something else.
class IPlayerCameraMovement : public virtual ICameraMovement {
public:
    virtual Ref<vorn::FollowRagdoll> FollowRagdoll() const = 0;
    virtual Ref<LookAtTransform> LookAt() const = 0;
    virtual Ref<FollowTransformSmooth> FollowSmooth() const = 0;

    virtual void LookAtTarget(const Ref<Transform>& transformToLook) = 0;
    virtual Task<> AttachToTransform(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                     CancellationToken token) = 0;
    /// Also turns the camera to the transform's rotation.
    virtual Task<> AttachToTransformAndCopy(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                            CancellationToken token) = 0;
    virtual Task<> SetTransformToFollow(Ref<Transform> transformToAttach, Vec3 offset, float attachTime,
                                        CancellationToken token) = 0;
    virtual void UpdateMovement() = 0;
    /// Also turns to the centre of the limits. With none, the walking limits return.
    virtual void SetCameraLimits(const Ref<ICameraParameters>& limits) = 0;
};

/// The player's view.
class ICamera : public virtual Tracked {
public:
    virtual Ref<vorn::Transform> Transform() const = 0;
    virtual bool CanLook() const = 0;
    virtual void SetCanLook(bool value) = 0;
    virtual Ref<IPlayerCameraMovement> CameraMovement() const = 0;
    virtual void SetCameraMovement(const Ref<IPlayerCameraMovement>& value) = 0;

    /// Lets go of whatever the camera looks at or is attached to.
    virtual void Free() = 0;
    /// Clears `CanLook`.
    virtual void StopCameraMovement() = 0;
    virtual void MoveCamera(BidimensionalInput input) = 0;
};

/// The player's view with its two cameras: one for the level, one for the held item.
class IPlayerCamera : public virtual ICamera {
public:
    virtual Ref<vorn::Camera> Camera() const = 0;
    virtual float CameraFarClipPlane() const = 0;
    virtual void SetCameraFarClipPlane(float value) = 0;
    virtual float DefaultFarClipPlane() const = 0;
    /// Switches the camera of the held item.
    virtual void SetRenderItems(bool value) = 0;

    /// Euler angles.
    virtual Vec3 GetCameraRotation() const = 0;
    virtual void SetCameraRotation(Vec3 eulerAngles) = 0;
    virtual void SetMainTargetPosition(Vec3 position) = 0;
    virtual void StartRagDollCamera() = 0;
    virtual void ShakeCameraStrong() = 0;
    virtual void ShakeCameraSoft() = 0;
    virtual void RestoreFarClipPlane() = 0;
    virtual void StartCamera() = 0;
    virtual void SetStunedTransform(bool standingUp) = 0;
};

}  // namespace vorn
