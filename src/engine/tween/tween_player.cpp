/*
 * Builds one sequence from the steps that content lists and plays it on the target. `Restart`
 * kills the running sequence, puts the target back to its start pose and adds the steps to a new
 * one, which `Tweens` then moves on. `playing` is the link to that sequence and tells whether it
 * still runs.
 */
#include "engine/tween/tween_player.h"

namespace vorn {

void TweenPlayer::Step::Describe(Schema<Step>& schema) {
    schema.Field("duration", &Step::duration)
        .Field("ease", &Step::ease)
        .Field("moveTo", &Step::moveTo)
        .Field("moveBy", &Step::moveBy)
        .Field("rotateTo", &Step::rotateTo)
        .Field("rotateBy", &Step::rotateBy)
        .Field("scaleTo", &Step::scaleTo);
}

void TweenPlayer::Describe(Schema<TweenPlayer>& schema) {
    schema.Field("target", &TweenPlayer::target)
        .Required("steps", &TweenPlayer::steps)
        .Field("loops", &TweenPlayer::loops)
        .Field("loopMode", &TweenPlayer::loopMode)
        .Field("unscaled", &TweenPlayer::unscaled)
        .Field("playWhileEnabled", &TweenPlayer::playWhileEnabled)
        .Inject(&TweenPlayer::tweens)
        .Method("Play", &TweenPlayer::Play)
        .Method("Restart", &TweenPlayer::Restart)
        .Method("Stop", &TweenPlayer::Stop);
}

void TweenPlayer::OnInjected() {
    if (!target) target = GetTransform();
}

void TweenPlayer::OnEnabled() {
    if (playWhileEnabled) Restart();
}

void TweenPlayer::OnDisabled() {
    // Without `playWhileEnabled`, a running sequence goes on while the component is disabled.
    if (playWhileEnabled) Stop();
}

void TweenPlayer::Play() {
    if (!IsPlaying()) Restart();
}

void TweenPlayer::Restart() {
    Stop();
    Rewind();
    playing = tweens->Sequence();
    playing.SetLoops(loops, loopMode).SetUnscaled(unscaled);
    for (const Step& step : steps) AddStep(step);
}

void TweenPlayer::Stop() { playing.Kill(); }

void TweenPlayer::Rewind() {
    // Taken once, so that a restart halfway through a move does not make the halfway point the new
    // start.
    if (!startPose) startPose = {target->LocalPosition(), target->LocalRotation(), target->LocalScale()};
    for (const Step& step : steps) {
        // Only the parts that some step animates are put back; a position that no step moves keeps
        // what other code gave it.
        if (step.moveTo || step.moveBy) target->SetLocalPosition(startPose->position);
        if (step.rotateTo || step.rotateBy) target->SetLocalRotation(startPose->rotation);
        if (step.scaleTo) target->SetLocalScale(startPose->scale);
    }
}

void TweenPlayer::AddStep(const Step& step) {
    // The interval sets the start that the joins below share, at the end of the previous step:
    // steps of 1 and 2 seconds start at 0 and 1.
    playing.AppendInterval(step.duration);
    const auto join = [&](const Tween& tween) { playing.Join(tween.SetEase(step.ease)); };
    if (step.moveTo) join(tweens->MoveTo(*target, *step.moveTo, step.duration, Space::Local));
    if (step.moveBy) join(tweens->MoveBy(*target, *step.moveBy, step.duration));
    if (step.rotateTo) join(tweens->RotateTo(*target, *step.rotateTo, step.duration, Space::Local));
    if (step.rotateBy) join(tweens->RotateBy(*target, *step.rotateBy, step.duration));
    if (step.scaleTo) join(tweens->ScaleTo(*target, *step.scaleTo, step.duration));
}

}  // namespace vorn
