/*
 * Freezes game time and, if asked, runs the pause menu until the player continues or leaves.
 * PauseGame stops the clock; without a menu it returns true at once and the game stays paused
 * until UnpauseGame is called. With a menu it waits for AwaitChoice and then calls UnpauseGame
 * itself.
 */
#include "game/core/pause_controller.h"

#include "game/core/interfaces/canvas_root.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

constexpr float kPausedMusicVolume = 0.3f;
constexpr float kMusicFadeSeconds = 2;

}  // namespace

void PauseController::Describe(Schema<PauseController>& schema) {
    schema.Inject(&PauseController::audioProvider, &PauseController::musicController, &PauseController::canvasRoot);
}

Task<bool> PauseController::PauseGame(bool showMenu, CancellationToken token) {
    isPaused = true;
    OnPauseGame.Raise();
    GetClock().SetTimeScale(0);
    if (!showMenu) co_return true;

    musicController->FadeCurrentMusic(kPausedMusicVolume, kMusicFadeSeconds);
    audioProvider->PauseSound();
    const Ref<IPauseUIView> pauseView = canvasRoot->PauseWebView();
    co_await pauseView->Show(token);
    const bool continueGame = co_await AwaitChoice(pauseView);
    // On leaving for the menu the sounds stay paused, and the music stays at its lowered volume.
    if (continueGame) audioProvider->UnPauseSound();
    co_await pauseView->Hide(token);
    UnpauseGame(continueGame);
    co_return continueGame;
}

void PauseController::UnpauseGame(bool continueGame) {
    if (continueGame) {
        musicController->FadeCurrentMusic(1, kMusicFadeSeconds);
        // Listeners still see IsPaused() as true and a stopped clock here; both change just below.
        OnContinueGame.Raise();
    }
    GetClock().SetTimeScale(1);
    isPaused = false;
}

Task<bool> PauseController::AwaitChoice(Ref<IPauseUIView> pauseView) {
    const Promise<bool> choice;
    const Connection onContinue =
        pauseView->OnContinueGameActionBegin.Connect(this, [choice] { choice.Complete(true); });
    const Connection onExit = pauseView->OnExitGameActionBegin.Connect(this, [choice] { choice.Complete(false); });
    co_return co_await choice;
}

}  // namespace vorn
