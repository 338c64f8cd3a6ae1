#pragma once

#include "engine/async/ref.h"
#include "engine/math/math.h"
#include "game/player/input/interfaces/bidimensional_input.h"

namespace vorn {

class Animator;
class CharacterController;
class IZoneDetector;

/// One way of moving the player's body.
class IPlayerMovement : public virtual Tracked {
public:
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool value) = 0;
    virtual Ref<vorn::CharacterController> CharacterController() const = 0;
    virtual Ref<IZoneDetector> ZoneDetector() const = 0;

    virtual void Move(BidimensionalInput input) = 0;
    /// Drops the pending input; moving stays allowed.
    virtual void StopMovement() = 0;
    /// The rotation is in Euler angles.
    virtual void SetCharacterControllerPositionAndRotation(Vec3 position, Vec3 rotation) = 0;
    virtual void SetCharaterHeightAndStepOffset(float height, float stepOffset) = 0;
};

/// Animates the player's body.
class IPlayerAnimator : public virtual Tracked {
public:
    virtual Ref<vorn::Animator> Animator() const = 0;

    virtual void Walk(float walkSpeed) = 0;
    virtual void Idle() = 0;
    virtual void Climb() = 0;
    virtual void EndClimb() = 0;
};

}  // namespace vorn
