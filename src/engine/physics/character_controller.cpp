/*
 * Moves an upright capsule through the physics space by a sweep, then writes the result back to
 * the transform. Each move also renews the velocity and the ground height, which the next sweep
 * starts from, and ends by telling the listeners what was touched.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/detail/space.h"

namespace vorn {
namespace {

/// A move shorter than this is the rounding of one that was blocked.
constexpr float kLeastMove = 1e-4f;

}  // namespace

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Base<CapsuleCollider>()
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth);
}

Shape CharacterController::GetShape() const {
    Shape shape = CapsuleCollider::GetShape();
    // Keeps the capsule upright however the object or the capsule's axis is turned.
    shape.rotation = Quat{};
    return shape;
}

void CharacterController::Move(Vec3 motion) {
    velocity = Vec3{0};
    if (!IsLive()) return;

    const Shape shape = GetShape();
    const detail::Gait gait{stepOffset, std::cos(glm::radians(slopeLimit)), skinWidth};
    detail::CharacterSweep sweep = GetSpace().BeginSweep(GetProxy(), gait, groundHeight, Length(motion));
    sweep.Untangle();
    // Taken after untangling, so that being pushed free does not count as velocity.
    const btVector3 start = sweep.Position();
    sweep.Move(detail::ToBullet(motion));
    // A zero motion never feels for the ground, so its answer would wrongly unground a standing
    // character.
    if (motion != Vec3{0}) groundHeight = sweep.GroundHeight();

    const Vec3 moved = detail::ToVec3(sweep.Position() - start);
    const float seconds = GetClock().Step();
    if (seconds > 0 && Length(moved) > kLeastMove) velocity = moved / seconds;
    // Measured from the centre before untangling, so the way out is applied as well.
    const Vec3 shift = detail::ToVec3(sweep.Position()) - shape.center;
    if (Length(shift) > kLeastMove) GetTransform().SetPosition(GetTransform().Position() + shift);

    for (const auto& [touched, impact] : sweep.Touches()) {
        const auto isSame = [touched](const ControllerHit& hit) { return hit.collider.Get() == touched->collider; };
        // One sweep can touch a collider several times; only the first touch is reported.
        if (std::ranges::any_of(hits, isSame)) continue;
        hits.push_back({touched->collider, detail::ToVec3(impact.point), detail::ToVec3(impact.normal)});
    }
    ReportHits();
}

void CharacterController::ReportHits() {
    // Taken out of the member, since a listener may move the controller again.
    std::vector<ControllerHit> reported = std::exchange(hits, {});
    for (const ControllerHit& hit : reported) {
        detail::TellListeners<IControllerListener>(GetObject(), &IControllerListener::OnControllerTouched, hit);
    }
    // Hands the emptied vector back, so that its storage serves the next move.
    reported.clear();
    hits = std::move(reported);
}

void CharacterController::OnDisabled() {
    CapsuleCollider::OnDisabled();
    velocity = Vec3{0};
    // Otherwise the controller would still count as grounded, and its next move would step from an
    // outdated height.
    groundHeight.reset();
}

}  // namespace vorn
