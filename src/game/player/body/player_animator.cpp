/*
 * Sets the parameters of the body's animator and builds the scripted moves. `Walk` and `Idle`
 * merely store a speed, and `OnLateFrame` eases the animator's parameter towards it. The scripted
 * moves are tweens, handed to `DOAsync` together with the caller's token.
 */
#include "game/player/body/player_animator.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/tween/tweens.h"
#include "game/player/hands/grabber_animators.h"

namespace vorn {

namespace {

constexpr std::string_view kWalkSpeed = "walkSpeed";
constexpr float kLeastWalkSpeed = 0.1f;
constexpr float kWalkDampSeconds = 0.3f;
// Multiplies the time step given to the damping: a step of 0.02 s counts as 0.2 s, so the
// parameter settles faster than the damp time suggests.
constexpr float kWalkDampHaste = 10;
constexpr float kWaypointSeconds = 0.5f;
constexpr float kLookSeconds = 0.2f;

}  // namespace

void PlayerAnimator::Describe(Schema<PlayerAnimator>& schema) {
    schema.Required("cameraTransform", &PlayerAnimator::cameraTransform)
        .Required("characterController", &PlayerAnimator::characterController)
        .Required("animator", &PlayerAnimator::animator)
        .Required("itemsGrabberAnimator", &PlayerAnimator::itemsGrabberAnimator)
        .Inject(&PlayerAnimator::tweens);
}

Ref<Animator> PlayerAnimator::Animator() const { return itemsGrabberAnimator->Arms(); }

void PlayerAnimator::Climb() { animator->SetBool("climb", true); }

void PlayerAnimator::EndClimb() { animator->SetBool("climb", false); }

void PlayerAnimator::SetStanding(bool standing) { animator->SetBool("standup", standing); }

void PlayerAnimator::SetFallen(bool fallen) { animator->SetBool("fall", fallen); }

void PlayerAnimator::OnLateFrame() {
    // Damping only creeps towards zero, so an idle value below the threshold, say 0.08, is set to
    // exactly 0. A speed other than zero skips this, or a walk could not start from rest.
    if (currentSpeed == 0 && animator->GetFloat(kWalkSpeed) < kLeastWalkSpeed) {
        animator->SetFloat(kWalkSpeed, 0);
    } else {
        animator->SetFloat(kWalkSpeed, currentSpeed, kWalkDampSeconds, kWalkDampHaste * GetClock().Step());
    }
}

Task<> PlayerAnimator::MoveByPath(const std::vector<Ref<Transform>>& transformsPath, const CancellationToken& token) {
    Transform& body = characterController->GetTransform();
    const TweenSequence walk = tweens->Sequence();
    for (const Ref<Transform>& waypoint : transformsPath) {
        // `Append` begins a waypoint after the one before it, and `Join` runs both turns alongside
        // the move, so three waypoints take 1.5 seconds. The poses are read now, while the
        // sequence is built.
        walk.Append(tweens->MoveTo(body, waypoint->Position(), kWaypointSeconds))
            .Join(tweens->RotateTo(body, waypoint->Euler(), kWaypointSeconds))
            .Join(tweens->RotateTo(*cameraTransform, waypoint->Euler(), kWaypointSeconds));
    }
    return DOAsync(walk, token);
}

Task<> PlayerAnimator::LookAt(Vec3 position, const CancellationToken& token) {
    return DOAsync(tweens->LookAt(*cameraTransform, position, kLookSeconds), token);
}

}  // namespace vorn
