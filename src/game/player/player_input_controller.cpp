/*
 * Connects the input manager's actions to the player for a day and tracks whether he may use them.
 * InitPlayerInput stores the day's token, binds the handlers and shows the controls;
 * StopPlayerInput undoes this. The player's own events feed back in: a catch hides the controls, a
 * stun hides them and starts a timed recovery, and being freed shows them again. The playing and
 * catched flags and the stun source keep these overlapping tasks from undoing each other.
 */
#include "game/player/player_input_controller.h"

#include "game/core/interfaces/run.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn {

namespace {

constexpr double kGetUpSeconds = 1;

}  // namespace

void PlayerInputController::Describe(Schema<PlayerInputController>& schema) {
    schema.Field("beginStandUp", &PlayerInputController::beginStandUp)
        .Inject(&PlayerInputController::gameInputControllerManager, &PlayerInputController::pauseController,
                &PlayerInputController::player, &PlayerInputController::hintsService);
}

IGameInputController& PlayerInputController::Scheme() const {
    return *gameInputControllerManager->GameInputController();
}

Task<> PlayerInputController::InitPlayerInput(CancellationToken token) {
    ct = token;
    playing = true;
    catched = false;
    Bind();
    Scheme().LookInput()->SetAvailable(true);
    // A capture cutscene leaves the scheme hidden.
    co_await AllOf({gameInputControllerManager->ShowInput(token), gameInputControllerManager->Show(token)});
    // Showing the input takes time. If the day ended or the player was caught meanwhile, the
    // controls must stay hidden.
    if (playing && !catched) co_await gameInputControllerManager->ShowControlsView(player->IsStanding(), token);
}

void PlayerInputController::Bind() {
    // Dropping the old connections first keeps a second call from running each handler twice.
    bindings.clear();
    const auto bind = [this](Event<>& event, auto handler) { bindings.push_back(event.Connect(this, handler)); };
    IGameInputControllerManager& input = *gameInputControllerManager;
    bind(input.OnMovementActionBegin, &PlayerInputController::Move);
    bind(input.OnMovementActionEnd, &PlayerInputController::Stop);
    bind(input.OnLookActionBegin, &PlayerInputController::Look);
    bind(input.OnStandUpActionBegin, &PlayerInputController::StandUp);
    bind(input.OnBendDownActionBegin, &PlayerInputController::BendDown);
    bind(input.OnPauseGameActionBegin, &PlayerInputController::Pause);
    bind(input.OnOpenHintsGameActionBegin, &PlayerInputController::OpenHints);
    bind(player->OnPlayerStun, &PlayerInputController::OnStun);
    bind(player->OnCatched, &PlayerInputController::OnCatched);
    bind(player->OnFreed, &PlayerInputController::OnFreed);
}

Task<> PlayerInputController::StopPlayerInput(CancellationToken token) {
    playing = false;
    stun.Cancel();
    gameInputControllerManager->CatchedInputView()->ForceAction();
    // Hiding starts at once but is awaited only after the bindings are gone, so no action reaches
    // the player while the controls are still leaving.
    const Task<> hiding = gameInputControllerManager->HideControlsView(token);
    bindings.clear();
    co_await hiding;
    Scheme().PauseGameInputView()->Hide(token);
    co_await gameInputControllerManager->Hide(token);
}

Task<> PlayerInputController::SpawnPlayer(Ref<Transform> transform, CancellationToken token) {
    // The posture is settled before the spawn, because Spawn places the camera at the eye height
    // of the current posture.
    if (player->IsStanding() != beginStandUp) co_await ChangePosture(beginStandUp);
    co_await player->Spawn(transform, token);
}

void PlayerInputController::Move() { player->PlayerMovement()->Move(Scheme().MovementInput()->Input()); }

void PlayerInputController::Stop() { player->PlayerMovement()->StopMovement(); }

void PlayerInputController::Look() { player->PlayerCamera()->MoveCamera(Scheme().LookInput()->Input()); }

Task<> PlayerInputController::StandUp() {
    // The flag covers both directions, so a press during an unfinished change is ignored rather
    // than queued. It clears itself when the coroutine ends.
    if (standingOrBending || !player->CanStandup()) co_return;
    const ScopedFlag busy{standingOrBending};
    co_await ChangePosture(true);
}

Task<> PlayerInputController::BendDown() {
    if (standingOrBending) co_return;
    const ScopedFlag busy{standingOrBending};
    co_await ChangePosture(false);
}

Task<> PlayerInputController::ChangePosture(bool standing) {
    // The button that was used goes, and the one that leads back comes.
    co_await Scheme().PostureInputViewTo(standing)->Hide(ct);
    co_await Scheme().PostureInputViewWhile(standing)->Show(ct);
    co_await (standing ? player->StandUp(ct) : player->BendDown(ct));
}

Task<> PlayerInputController::Pause() {
    // A false result means the player chose not to resume, and the day gives way to the main menu.
    if (!co_await pauseController->PauseGame(true, ct)) OnBackToMainMenu.Raise();
}

void PlayerInputController::OpenHints() { hintsService->OpenHintsView(ct); }

void PlayerInputController::OnCatched() {
    catched = true;
    // Otherwise a recovery under way would call Free and release him from his catcher.
    stun.Cancel();
    Stop();
    gameInputControllerManager->HideControlsView(ct);
}

void PlayerInputController::OnFreed() {
    // OnStun clears catched before it calls Free, so the OnFreed raised from there does nothing
    // here, and OnStun shows the controls itself.
    if (std::exchange(catched, false) && player->Alive()) ShowControls();
}

Task<> PlayerInputController::OnStun() {
    // Restarting cancels the recovery of an earlier stun; the new token still ends with the day.
    const CancellationToken token = stun.Restart(ct);
    catched = false;
    gameInputControllerManager->HideControlsView(ct);

    const Ref<ICatchedInputView> overlay = gameInputControllerManager->CatchedInputView();
    // The overlay runs on the day's token, not the stun's, so cancelling the recovery does not cut
    // it short.
    co_await overlay->Show(ct);
    co_await overlay->Hide(ct);
    // Another stun has shown the overlay again.
    if (overlay->Visible() || !player->Alive()) co_return;

    player->RestoreFall();
    // He gets up first and regains control a second later, measured in wall time. The wait uses
    // the stun's token, so a catch, a new stun or the day's end stops it before Free.
    co_await WaitSeconds(kGetUpSeconds, TimeBase::Wall, token);
    // He may have died during the wait, and Free would open the gates for a dead player.
    if (!player->Alive()) co_return;
    player->Free();
    ShowControls();
}

void PlayerInputController::ShowControls() { gameInputControllerManager->ShowControlsView(player->IsStanding(), ct); }

}  // namespace vorn
