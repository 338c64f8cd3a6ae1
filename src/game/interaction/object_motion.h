#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace vorn {

class RigidBody;

/// The part of a component that moves and turns an object to a pose in which it stays.
class ObjectMotion {
public:
    static void Describe(Schema<ObjectMotion>& schema);

protected:
    /// First hands the body over to physics: the one that content names, or else the owner's, if it has one.
    Task<> MoveObject(const Component& owner);

private:
    Ref<Transform> objectToMoveTransform;
    /// These two are a note for the designer: the move starts from wherever the object is.
    Vec3 initialPosition;
    Vec3 initialRotation;
    Vec3 finalPosition;
    Vec3 finalRotation;
    Ref<RigidBody> rb;
    float animDuration = 2;
    bool localMovement = true;
    Ease rotateCurve = Ease::InOutSine;
    Ease movementCurve = Ease::InOutSine;
};

}  // namespace vorn
