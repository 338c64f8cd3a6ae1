/*
 * Tweens one object to its final position and rotation, both at once and over the same duration. A
 * component that derives from the class passes itself as the owner, which supplies the world's
 * tweens and, where content names no body, the body.
 */
#include "game/interaction/object_motion.h"

#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"

namespace vorn {

void ObjectMotion::Describe(Schema<ObjectMotion>& schema) {
    schema.Required("objectToMoveTransform", &ObjectMotion::objectToMoveTransform)
        .Field("initialPosition", &ObjectMotion::initialPosition)
        .Field("initialRotation", &ObjectMotion::initialRotation)
        .Field("finalPosition", &ObjectMotion::finalPosition)
        .Field("finalRotation", &ObjectMotion::finalRotation)
        .Field("rb", &ObjectMotion::rb)
        .Field("animDuration", &ObjectMotion::animDuration)
        .Field("localMovement", &ObjectMotion::localMovement)
        .Field("rotateCurve", &ObjectMotion::rotateCurve)
        .Field("movementCurve", &ObjectMotion::movementCurve);
}

Task<> ObjectMotion::MoveObject(const Component& owner) {
    // The body found is kept in `rb`, so later moves skip the search.
    if (!rb) rb = owner.Find<RigidBody>();
    if (rb) rb->SetKinematic(false);

    auto& tweens = owner.GetWorld().Get<Tweens>();
    const Space space = localMovement ? Space::Local : Space::World;
    const Tween turn = tweens.RotateTo(*objectToMoveTransform, finalRotation, animDuration, space);
    const Tween move = tweens.MoveTo(*objectToMoveTransform, finalPosition, animDuration, space);
    // `Join` starts the move together with the turn, so a duration of 2 gives a sequence of 2, not
    // 4.
    return DOAsync(tweens.Sequence().Append(turn.SetEase(rotateCurve)).Join(move.SetEase(movementCurve)));
}

}  // namespace vorn
