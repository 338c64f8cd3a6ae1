/*
 * Runs the common frame around a scripted player animation. `Play` hands a subclass's `Perform` a
 * token that also ends with the player's death or the run, and a guard gives control back if
 * `Perform` does not finish. `Perform` in turn calls `PreparePlayerForAnimation` and later
 * `EndAnimation`, and the end pose must be set before the latter places the player.
 * `postureChange` links those two: the first starts a posture change and the second waits for it.
 */
#include "game/interaction/animations/play_animation.h"

#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/interaction/player_control.h"

namespace vorn {

namespace {

constexpr int kSettleMilliseconds = 100;
/// A posture change takes 0.4 s, or never comes: there may be no room to stand up.
constexpr double kPosturePatienceSeconds = 0.6;

}  // namespace

void PlayAnimation::Describe(Schema<PlayAnimation>& schema) {
    schema.Field("startStandup", &PlayAnimation::startStandup)
        .Field("endStandup", &PlayAnimation::endStandup)
        .Field("preparePlayerForAnimationTime", &PlayAnimation::preparePlayerForAnimationTime)
        .Field("blockPlayerMoveOnStart", &PlayAnimation::blockPlayerMoveOnStart)
        .Field("blockPlayerLookOnStart", &PlayAnimation::blockPlayerLookOnStart)
        .Field("unblockPlayerMoveOnEnd", &PlayAnimation::unblockPlayerMoveOnEnd)
        .Field("unblockPlayerLookOnEnd", &PlayAnimation::unblockPlayerLookOnEnd)
        .Inject(&PlayAnimation::player, &PlayAnimation::gameInputControllerManager, &PlayAnimation::timeAdapter,
                &PlayAnimation::gameRestarter);
}

Task<> PlayAnimation::Play(CancellationToken token) {
    const CancellationSource playing{token};
    bool runEnded = false;
    // Both handlers capture locals by reference. The connections are declared after those locals,
    // so they are destroyed first and no handler can outlive what it uses.
    const Connection onDeath = player->OnDeadByAccident.Connect(this, [&] { playing.Cancel(); });
    const Connection onRunEnd = gameRestarter->OnEndGame.Connect(this, [&] {
        runEnded = true;
        playing.Cancel();
    });

    // The two abilities are read here, before `Perform` can block them. A player who could not
    // look around before the play is therefore not given that ability when it is cut short.
    ScopeExit giveBack{[&, couldMove = player->CanMove(), couldLook = player->CanLook()] {
        // A dead player gets everything back with his next spawn.
        if (GetWorld().IsEnding() || !player->Alive()) return;
        player->PlayerCamera()->Free();
        player->SetCanBeCatched(true);
        if (couldMove) player->SetCanMove(true);
        if (couldLook) player->SetCanLook(true);
        if (runEnded) return;
        gameInputControllerManager->Show({});
        Scheme().PauseGameInputView()->Show(CancellationToken{});
    }};
    co_await Perform(playing.Token());
    // Reached only when `Perform` returns normally; a cancellation leaves by exception and runs
    // the guard. After a normal end, the unblock flags in `EndAnimation` have decided what the
    // player gets back.
    giveBack.Dismiss();
}

Task<> PlayAnimation::PreparePlayerForAnimation(CancellationToken token) {
    player->SetCanBeCatched(false);
    Scheme().PauseGameInputView()->Hide(token);
    if (blockPlayerMoveOnStart) player->SetCanMove(false);
    if (blockPlayerLookOnStart) player->SetCanLook(false);
    player->PlayerMovement()->StopMovement();
    player->PlayerCamera()->StopCameraMovement();
    // Started but not awaited, so the player changes posture while the animation goes on. The task
    // is kept because `EndAnimation` must not press the button again before this change is over.
    postureChange = ForcePosture(startStandup);
    gameInputControllerManager->ForceHide();
    return {};
}

Task<> PlayAnimation::EndAnimation(CancellationToken token) {
    IPlayerCamera& camera = *player->PlayerCamera();
    // The animation may have attached the camera to a transform of its own, so it is released
    // before it is placed.
    camera.Free();
    player->PlayerMovement()->SetCharacterControllerPositionAndRotation(animationEndPosition, animationEndRotation);
    camera.Transform()->SetPosition(animationEndPosition);
    camera.Transform()->SetEuler(animationEndRotation);
    KeepLookDirection(*player);

    // The settling takes its time whatever happens meanwhile; then a play that was cut short goes no further.
    co_await timeAdapter->Delay(kSettleMilliseconds);
    // The posture buttons ignore a press while a change is under way.
    co_await postureChange;
    token.ThrowIfCancelled();
    // Not awaited, so the play can end while the player is still changing posture.
    postureChange = ForcePosture(endStandup);

    // The unblock flags do not depend on the block flags. With this one off, a player whose
    // movement was blocked stays blocked after a normal end, and the input controls are not shown
    // from here either.
    if (unblockPlayerMoveOnEnd) {
        player->SetCanMove(true);
        co_await gameInputControllerManager->Show({});
        // `Show` was given an empty token, so a cancellation during that wait is noticed only
        // here.
        token.ThrowIfCancelled();
    }
    if (unblockPlayerLookOnEnd) player->SetCanLook(true);
    Scheme().PauseGameInputView()->Show(token);
    player->SetCanBeCatched(true);
}

void PlayAnimation::SetEndPose(const vorn::Transform& pose) {
    // Copies the values, so later movement of the transform does not shift the end pose.
    animationEndPosition = pose.Position();
    animationEndRotation = pose.Euler();
}

IGameInputController& PlayAnimation::Scheme() const { return *gameInputControllerManager->GameInputController(); }

Task<> PlayAnimation::ForcePosture(bool standing) {
    if (player->IsStanding() == standing) co_return;
    PostureButton(Scheme(), *player)->ForceAction();
    // Giving up is a normal end, so callers go on in whichever posture the player has. Pressed at
    // 10.0 s, the wait ends at 10.6 s at the latest, in scaled time.
    const double giveUpAt = GetClock().Now(TimeBase::Scaled) + kPosturePatienceSeconds;
    co_await WaitUntil([this, standing, giveUpAt] {
        return player->IsStanding() == standing || GetClock().Now(TimeBase::Scaled) >= giveUpAt;
    });
}

}  // namespace vorn
