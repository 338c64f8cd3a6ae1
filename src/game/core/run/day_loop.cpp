/*
 * Plays one day of a run, from waking the level until death, completion or leaving, and then
 * clears the level for the next. PlayCurrentLevel waits in PlayUntilDayEnds, whose signal handlers
 * share the Day with it; EndLevel, CompleteGame and BackToMenu each mark the day as ending, report
 * it and complete day->ended. The flags levelPlaying and gameCompleted and the lives tell the code
 * that runs the days what comes next.
 */
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/save_load.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/run/horror_game.h"
#include "game/core/utilities.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/behaviours/interfaces/enemy_doors.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/interfaces/player.h"
#include "game/player/interfaces/preview.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/localization.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/interfaces/puzzles.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {
namespace {

constexpr int kControlDelayMilliseconds = 1000;
constexpr int kDayOverMilliseconds = 6000;

}  // namespace

Task<> HorrorGame::PlayCurrentLevel(CancellationToken token) {
    const int lives = settings->CurrentGameLifes();
    // True on a day that follows a lost life: with 3 lives in all, at 2 or 1 left. Hard is ruled
    // out by name, since its single life would otherwise look like two lost ones.
    const bool captured = levelPlaying && settings->DifficultyMode() != DifficultyMode::Hard && lives >= 1 &&
                          lives < settings->GameLifes();
    if (captured) co_await PlayCaptureCutscene(token);
    SetPlayerActive(true);

    // Shared, because the signal handlers and BackToMenu hold on to it as well as this coroutine.
    const auto day = std::make_shared<Day>();
    day->token = token;
    co_await PlayUntilDayEnds(day);

    canvasRoot->HideCenterPoint();
    co_await playerInputController->StopPlayerInput(token);
    co_await ShowDayOver(token);
    CleanUpLevel();
}

Task<> HorrorGame::PlayCaptureCutscene(CancellationToken token) {
    co_await sceneTransitionView->Show(2, token);
    co_await timeAdapter->Delay(100, token);
    sceneTransitionView->Hide(1, token);
    // With 3 lives, the first loss plays Captured1 and the second Captured2.
    co_await cutsceneManager->PlayCutscene(settings->CurrentGameLifes() == 2 ? "Captured1" : "Captured2", 1, true,
                                           false, token);
    co_await sceneTransitionView->Show(1, token);
    cutsceneManager->StopCutscene(cutsceneManager->LastCutscenePlayedName());
}

Task<> HorrorGame::PlayUntilDayEnds(DayPtr day) {
    Connection onDeath;
    // Connected before the enemies start, so an early death is not missed. The handler disconnects
    // itself so that a repeated death signal cannot take a second life.
    onDeath = enemiesStarter->OnPlayerIsDead.Connect(this, [this, day, &onDeath] {
        onDeath.Disconnect();
        EndLevel(day);
    });
    co_await enemiesStarter->StartEnemies(day->token);
    WakeLevel(day->token);

    // The pause menu works as soon as the input does.
    const Connection onLeave = playerInputController->OnBackToMainMenu.Connect(this, [this, day] { BackToMenu(day); });
    co_await playerInputController->InitPlayerInput(day->token);
    co_await timeAdapter->Delay(kControlDelayMilliseconds);
    // The player may have died or left during the waits above; a day that is ending must not hand
    // over control.
    if (!day->ending) GiveControl(day->token);
    if (!day->ending && settings->Tutorial()) co_await PlayTutorial(day);

    const Connection onCompleted =
        checkableEventsProvider->OnAchieve("GameCompleted").Connect(this, [this, day] { CompleteGame(day); });
    // If the day has ended already, during the tutorial for instance, this goes straight on.
    co_await day->ended;
}

void HorrorGame::WakeLevel(const CancellationToken& token) {
    for (const auto& doorTrigger : GetScene().FindAll<IEnemyDoorTrigger>()) doorTrigger->Init();
    itemsInteractorPreview->Begin();

    const Ref<IPlayerCamera> camera = player->PlayerCamera();
    const Vec3 angles = camera->GetCameraRotation();
    camera->CameraMovement()->SetDesiredRotation({angles.y, angles.x});
    camera->StartCamera();

    audioProvider->SetNormalPostEffects();
    chaseAudioBehaviour->Initialize(enemiesStarter->EnemiesPlayChaseMusic(), token);
}

void HorrorGame::GiveControl(const CancellationToken& token) {
    sceneTransitionView->Hide(token);
    player->SetCanMove(true);
    player->SetCanLook(true);
    canvasRoot->HudsImage()->GetObject().SetActive(true);
    if (const Ref<IItemsSelector> selector = player->ItemsSelector()) selector->Begin();
    canvasRoot->ShowCenterPoint();
    gameProgressService->OnStartNewDay();
}

Task<> HorrorGame::PlayTutorial(DayPtr day) {
    day->tutorial = GetScene().Find<ITutorial>();
    if (!day->tutorial) co_return Log().Error("The level has no tutorial");
    analyticsService->SimpleEvent("TutorialStarted");
    const bool completed = co_await day->tutorial->PlayGameSequence(day->token);
    // Cleared so that a later death or exit does not quit a finished tutorial, which would set
    // tutorialResult to false and spare the player a life.
    day->tutorial = {};
    // False after a quit or a death, so the tutorial setting stays on and the next day starts with
    // the tutorial again.
    tutorialResult = completed && !day->ending;
    if (!tutorialResult) co_return;

    analyticsService->SimpleEvent("TutorialCompleted");
    settings->SetTutorial(false);
    saveLoadService->SaveService()->SaveBoolProperty("Tutorial", false);
}

Task<> HorrorGame::ShowDayOver(CancellationToken token) {
    const int lives = settings->CurrentGameLifes();
    if (!levelPlaying) {
        sceneTransitionView->Show(0.0f, token);
    } else if (lives <= 0) {
        // With no lives left there is no message about the remaining ones, as the game over
        // sequence follows.
        co_await sceneTransitionView->Show(2, token);
    } else {
        co_await sceneTransitionView->Show(3, token);
        audioProvider->PlaySound("DayOver");
        const std::string text = localizationService->GetLocalizedText("ingame_msg_died_info");
        sceneTransitionView->ShowTitle(FillPlaceholder(text, std::to_string(lives)), "", token);
        co_await timeAdapter->Delay(kDayOverMilliseconds, token);
    }
}

void HorrorGame::CleanUpLevel() {
    audioProvider->StopAll();
    audioProvider->SetNormalPostEffects();
    noiseManager->SetToSilence();
    for (const Ref<Interactable>& interactable : GetScene().FindAll<Interactable>()) {
        const Ref<IOpenClose> door = interactable->Find<IOpenClose>();
        if (door && interactable->Enabled() && door->IsOpen()) door->SetClosed(true, false);
    }
    enemiesStarter->StopEnemies();
    itemsInteractorPreview->Stop();
    player->Reset();
    for (const std::string& name : eventsToFailOnRestartLevel) checkableEventsProvider->Fail(name);
}

void HorrorGame::CompleteGame(DayPtr day) {
    // Stops PlayDays from starting another day; gameCompleted then selects the ending with the
    // finale, if lives remain.
    levelPlaying = false;
    gameCompleted = true;
    BeginEnding(*day);
    player->PlayerMovement()->SetCanMove(false);
    ReportDayEnd("GameCompleted");
    day->ended.Complete();
}

void HorrorGame::EndLevel(DayPtr day) {
    // Has to come before the check below: a running tutorial sets tutorialResult to false here,
    // and so a death in the tutorial costs no life.
    BeginEnding(*day);
    if (tutorialResult) settings->SetCurrentGameLifes(settings->CurrentGameLifes() - 1);
    chaseAudioBehaviour->StopChase();
    // Sent after the life is taken, so a death with 3 lives reports 2.
    ReportDayEnd("PlayerDead");
    day->ended.Complete();
}

Task<> HorrorGame::BackToMenu(DayPtr day) {
    levelPlaying = false;
    BeginEnding(*day);
    player->PlayerMovement()->SetCanMove(false);
    player->PlayerCamera()->SetCanLook(false);
    // The day ends only once the transition has been shown; until then PlayUntilDayEnds keeps
    // waiting.
    co_await sceneTransitionView->Show(1, day->token);
    // Before the day resumes: it may run on to the end of the run inside that call.
    ReportDayEnd("GameClosed");
    day->ended.Complete();
}

void HorrorGame::BeginEnding(Day& day) {
    day.ending = true;
    QuitTutorial(day);
}

void HorrorGame::QuitTutorial(Day& day) {
    // A copy, since PlayTutorial clears day.tutorial when the tutorial answers, which may happen
    // inside QuitTutorial.
    const Ref<ITutorial> tutorial = day.tutorial;
    if (!tutorial) return;
    // The tutorial may take some frames to give its answer.
    tutorialResult = false;
    tutorial->QuitTutorial();
}

void HorrorGame::ReportDayEnd(const std::string& eventName) const {
    AnalyticsValues values = RunValues();
    values.emplace("Lifes", settings->CurrentGameLifes());
    analyticsService->CustomEvent(eventName, values);
}

}  // namespace vorn
