/*
 * Places and turns the camera after a target in three different ways. `FollowTransformSmooth`
 * eases towards its current target; its attach calls first tween there and mark it attached on
 * arrival, and `Disattach` cancels that and goes back to the default target. `FollowRagdoll`
 * copies a pose outright in each fixed step, and `LookAtTransform` only turns.
 */
#include "game/player/camera/camera_followers.h"

#include "engine/tween/tweens.h"

namespace vorn {

namespace {

/// Nearer than this, an attached camera moves with its target without any lag.
constexpr float kRigidDistance = 0.3f;
constexpr float kToRagdollSeconds = 0.1f;

}  // namespace

void FollowTransformSmooth::Describe(Schema<FollowTransformSmooth>& schema) {
    schema.Required("transformToFollow", &FollowTransformSmooth::transformToFollow)
        .Field("smoothTime", &FollowTransformSmooth::smoothTime)
        .Inject(&FollowTransformSmooth::tweens);
}

Task<> FollowTransformSmooth::AttachToTransform(Ref<Transform> target, Vec3 offset, float attachTime,
                                                CancellationToken token) {
    return AttachAfter(Approach(target, offset, attachTime), token);
}

Task<> FollowTransformSmooth::AttachToTransformAndCopy(Ref<Transform> target, Vec3 offset, float attachTime,
                                                       CancellationToken token) {
    const TweenSequence arrival = Approach(target, offset, attachTime);
    // The turn joins the sequence of the move, so the attachment waits for both.
    return AttachAfter(arrival.Join(tweens->RotateTo(GetTransform(), target->Euler(), attachTime)), token);
}

Task<> FollowTransformSmooth::SetTransformToFollow(Ref<Transform> target, Vec3 offset, float attachTime,
                                                   CancellationToken token) {
    return DOAsync(Approach(target, offset, attachTime), token);
}

TweenSequence FollowTransformSmooth::Approach(const Ref<Transform>& target, Vec3 offset, float seconds) {
    // The target changes at once, not when the tween arrives.
    currentTransformToFollow = target;
    followOffset = offset;
    const TweenSequence arrival = tweens->Sequence();
    // The handle is kept so that `Disattach` can kill a tween under way.
    approach = arrival.Append(tweens->MoveTo(GetTransform(), target->Position() + offset, seconds));
    return arrival;
}

Task<> FollowTransformSmooth::AttachAfter(Tween arrival, CancellationToken token) {
    // If the count is 4 here and `Disattach` makes it 5 during the wait, the arrival no longer
    // attaches anything.
    const int releasesBefore = releases;
    co_await DOAsync(arrival, token);
    if (releases == releasesBefore) attached = true;
}

void FollowTransformSmooth::Disattach() {
    // Counted before the kill, so that a wait which ends because of it already sees the new
    // number.
    ++releases;
    attached = false;
    currentTransformToFollow = transformToFollow;
    approach.Kill();
}

void FollowTransformSmooth::JumpToTarget() {
    GetTransform().SetPose(currentTransformToFollow->Position(), Facing(currentTransformToFollow->Forward()));
    // Leftover velocity would carry the camera past the place it has just jumped to.
    velocity = {};
}

void FollowTransformSmooth::OnLateFrame() {
    if (!currentTransformToFollow) return;
    const Vec3 target = currentTransformToFollow->Position();
    // Unattached, only the position follows; the rotation and the offset play no part.
    if (!attached) return SmoothTowards(target, smoothTime);

    GetTransform().SetRotation(Facing(currentTransformToFollow->Forward()));
    // The distance is measured to the target itself, without the offset. At 0.5 the camera is
    // smoothed, at 0.2 the time is 0 and it snaps to the goal.
    SmoothTowards(target + followOffset, Distance(GetTransform().Position(), target) > kRigidDistance ? smoothTime : 0);
}

/// One step of a critically damped spring, solved exactly so that it is the same at any frame rate.
void FollowTransformSmooth::SmoothTowards(Vec3 goal, float seconds) {
    // Zero means no lag, and must not reach the division below.
    if (seconds <= 0) {
        velocity = {};
        return GetTransform().SetPosition(goal);
    }
    const float stiffness = 2 / seconds;
    const float step = GetClock().Step();
    const float decay = std::exp(-stiffness * step);
    const Vec3 error = GetTransform().Position() - goal;
    // With 0.1 seconds, a step of 0.02 and an error of 1 from rest, the stiffness is 20, the decay
    // 0.67 and the drift 0.4. The error left is 1.4 * 0.67, about 0.94. The drift needs the old
    // velocity, so it is worked out before that is overwritten.
    const Vec3 drift = (velocity + error * stiffness) * step;
    velocity = (velocity - drift * stiffness) * decay;
    GetTransform().SetPosition(goal + (error + drift) * decay);
}

void FollowRagdoll::Describe(Schema<FollowRagdoll>& schema) {
    schema.Required("transformToFollow", &FollowRagdoll::transformToFollow).Inject(&FollowRagdoll::tweens);
}

void FollowRagdoll::StartCamera() {
    GetTransform().SetRotation(Facing(transformToFollow->Forward()));
    tweens->MoveTo(GetTransform(), transformToFollow->Position(), kToRagdollSeconds);
}

void FollowRagdoll::OnFixedStep() {
    GetTransform().SetPose(transformToFollow->Position(), transformToFollow->Rotation());
}

void LookAtTransform::Describe(Schema<LookAtTransform>& schema) {
    schema.Field("transformToFollow", &LookAtTransform::transformToFollow);
}

void LookAtTransform::OnLateFrame() {
    // Without a target the rotation is left alone.
    if (transformToFollow) GetTransform().LookAt(transformToFollow->Position());
}

}  // namespace vorn
