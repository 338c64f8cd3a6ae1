/*
 * Runs the whole session as a loop: menu, level load, preparation, days, and one of three endings.
 * PlayGameSequence awaits the stages in turn, and they pass results through members and settings:
 * PlayDays leaves the number of lives and gameCompleted, which select the ending, while ShowMenu
 * and PrepareLevel set them afresh for the next run. PrepareLevel also looks up objects of the
 * newly loaded level, such as firstPuzzleManager and enemiesStarter, so it must run before
 * anything that spawns the player or starts enemies.
 */
#include "game/core/run/horror_game.h"

#include "engine/physics/character_controller.h"
#include "engine/render/environment.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/save_load.h"
#include "game/core/interfaces/scenes.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/run/video_splash_screen.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/interaction/interfaces/teleport.h"
#include "game/player/interfaces/player.h"
#include "game/player/interfaces/preview.h"
#include "game/services/interfaces/ads.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/audio_zones.h"
#include "game/services/interfaces/localization.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/interfaces/puzzles.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {
namespace {

constexpr int kMenuScene = 1;
constexpr int kLevelScene = 2;
constexpr int kDefaultStartTraps = 1;
constexpr int kGameOverScreenMilliseconds = 9000;

}  // namespace

void HorrorGame::Describe(Schema<HorrorGame>& schema) {
    using Self = HorrorGame;
    schema.Field("playerSpawnTransform", &Self::playerSpawnTransform)
        .Field("eventsToFailOnRestartLevel", &Self::eventsToFailOnRestartLevel)
        .Required("splashScreen", &Self::splashScreen)
        .Inject(&Self::player, &Self::canvasRoot, &Self::saveLoadService, &Self::mainMenu, &Self::audioProvider,
                &Self::musicController, &Self::sceneLoader, &Self::sceneTransitionView, &Self::itemsFacade,
                &Self::chaseAudioBehaviour, &Self::zonesDataProvider, &Self::localizationService, &Self::noiseManager,
                &Self::checkableEventsProvider, &Self::checkableAssetEventsProvider, &Self::settings, &Self::adsService,
                &Self::analyticsService, &Self::inAppReviewManager, &Self::gameRestarter,
                &Self::teleportZonesController, &Self::gameProgressService, &Self::cutsceneManager, &Self::timeAdapter,
                &Self::itemsInteractorPreview);
}

Task<bool> HorrorGame::PlayGameSequence(CancellationToken token) {
    gameLoops = 0;
    analyticsService->SimpleEvent("StartSession");
    while (gamePlaying) {
        co_await ShowMenu(token);
        co_await sceneTransitionView->Show(token);
        co_await sceneLoader->LoadScene(kLevelScene);
        co_await StartRun(token);
        co_await PlayDays(token);

        // Lives are checked first, so running out of them wins over gameCompleted. What is left is
        // an exit to the menu.
        if (settings->CurrentGameLifes() <= 0) {
            co_await EndInGameOver(token);
        } else if (gameCompleted) {
            co_await EndInCompletion(token);
        } else {
            co_await EndInMenu(token);
        }
        checkableEventsProvider->Reset();
        checkableAssetEventsProvider->Reset();
        // Counted after the endings, so reports of the first run carry Plays as 0.
        ++gameLoops;
        cutsceneManager->StopCutscenes();
    }
    co_return true;
}

void HorrorGame::OnSceneLoaded(int sceneIndex) {
    // The menu, scene 1, keeps its music; the level, scene 2, stops it.
    if (sceneIndex <= kMenuScene) return;
    Log().Info("Stop Music on Load scene");
    musicController->StopMusic();
}

Task<> HorrorGame::ShowMenu(CancellationToken token) {
    settings->SetIsPlaying(false);
    for (const Ref<IPasswordGenerator>& generator : passwordGenerators) generator->GeneratePassword();
    sceneTransitionView->Show(token);
    // A finished run leaves this false, and PlayDays would not play a single day without the
    // reset.
    levelPlaying = true;
    gameCompleted = false;
    // Set before the menu opens, so a choice made there is not overwritten.
    settings->SetStartTraps(kDefaultStartTraps);

    co_await sceneLoader->LoadScene(kMenuScene);
    sceneTransitionView->Hide(token);
    co_await mainMenu->Show(0.5f, token);
    musicController->StartPlaylist("Menu");
    musicController->FadeCurrentMusic(1, 2);
    SetPlayerActive(false);

    co_await mainMenu->StartGame(token);
    musicController->FadeCurrentMusic(0, 0.75f);
    Log().Info("Play button cliked!!");
}

Task<> HorrorGame::StartRun(CancellationToken token) {
    PrepareLevel();
    // The level's components start later in the frame of its load. They must be listening before the first puzzle.
    co_await NextFrame();
    if (!settings->SkipIntro()) co_await PlayIntroduction(token);
    if (!settings->Tutorial()) {
        sceneTransitionView->ShowTitle(localizationService->GetLocalizedText("ingame_msg_tutorial_quest_01"), "",
                                       token);
    }
    // From here a death costs a life, unless it interrupts the tutorial, which sets this to false.
    tutorialResult = true;
    firstPuzzleManager->ShowTutorialPuzzle();
    co_await SpawnAtPuzzle(token);
    gameProgressService->InitializeGame(token);
}

void HorrorGame::PrepareLevel() {
    settings->SetIsPlaying(true);
    const SceneObject& playerObject = player->PlayerTransform()->GetObject();
    // The player was switched off in ShowMenu, so the search has to include inactive objects.
    playerObject.FindInChildren<IPlayerTrapMaker>(Search::IncludeInactive)->OnStartGame(settings->StartTraps());
    analyticsService->CustomEvent("StartGame", {{"GameMode", settings->DifficultyMode()}, {"WithTraps", false}});
    firstPuzzleManager = GetScene().Find<IFirstPuzzleManager>();
    // Hard gets one life whatever GameLifes says; the progress service with several missions
    // counts the difference as days already lost.
    settings->SetCurrentGameLifes(settings->DifficultyMode() == DifficultyMode::Hard ? 1 : settings->GameLifes());
    gameRestarter->StartGame();

    zonesDataProvider->OnStartGame();
    const auto zoneDetector = player->PlayerMovement()->CharacterController()->Find<IZoneDetector>();
    audioZonesController->OnStartGame(zoneDetector);
    teleportZonesController->Init(sceneTransitionView, player, gameProgressService);
    teleportZonesController->OnStartGame(zoneDetector);
    // Looked up again for each run, because the scene has been loaded anew.
    enemiesStarter = GetScene().Find<IEnemiesStarter>();
    itemsFacade->OnStartGame();
    GetWorld().Get<Environment>().SetFogOn(settings->Darker());
}

Task<> HorrorGame::PlayIntroduction(CancellationToken token) {
    const Ref<ICutscene> introduction = cutsceneManager->FindCutscene("Introduction");
    // A level without the cutscene goes straight on to the first puzzle.
    if (!introduction) co_return Log().Warning("The level has no cutscene \"Introduction\"");
    introduction->Transform()->GetObject().SetActive(true);
    // Not awaited: the cutscene is started 100 milliseconds later, whether or not the transition
    // has gone.
    sceneTransitionView->Hide(2, token);
    co_await timeAdapter->Delay(100);
    co_await cutsceneManager->PlayCutscene("Introduction", 2, true, true, token);
    co_await sceneTransitionView->Show(2, token);
    cutsceneManager->StopCutscene("Introduction");
}

Task<> HorrorGame::PlayDays(CancellationToken token) {
    while (levelPlaying) {
        // Each day gets its own source made from the run's token, so that a day can be cancelled
        // without cancelling the run.
        cancellationTokenSourceLevel = CancellationSource{token};
        co_await PlayCurrentLevel(cancellationTokenSourceLevel.Token());
        // The day just played may have taken the last life; no new puzzle is prepared then.
        if (settings->CurrentGameLifes() < 1) levelPlaying = false;
        if (!levelPlaying) break;

        // The tutorial setting is still on if the tutorial was not completed, and then the same
        // stage is repeated instead of moving on to the next puzzle.
        if (settings->Tutorial()) {
            firstPuzzleManager->ShowTutorialPuzzle();
        } else {
            firstPuzzleManager->ShowNextPuzzle();
        }
        co_await SpawnAtPuzzle(token);
        // PlayCurrentLevel switches the player on again, after the capture cutscene if there is
        // one.
        SetPlayerActive(false);
    }
}

Task<> HorrorGame::EndInGameOver(CancellationToken token) {
    gameRestarter->EndGame();
    analyticsService->CustomEvent("GameOver", RunValues());
    co_await sceneTransitionView->Show(2, token);
    SetPlayerActive(false);
    co_await timeAdapter->Delay(500, token);
    sceneTransitionView->Hide(1, token);

    const bool first = GetRandom().Value() > 0.5f;
    co_await cutsceneManager->PlayCutscene(first ? "GameOver1" : "GameOver2", 5, true, false, token);
    // The name that was really played decides the subtitle, and the copy is kept because
    // StopCutscene needs it after the long wait.
    const std::string played = cutsceneManager->LastCutscenePlayedName();
    const Ref<IGameOverUIView> screen = canvasRoot->GameOverView();
    co_await screen->ShowGameOver(played == "GameOver1" ? "gameover_ui_text_subtitle1" : "gameover_ui_text_subtitle2",
                                  token);
    co_await timeAdapter->Delay(kGameOverScreenMilliseconds, token);
    cutsceneManager->StopCutscene(played);
    screen->Hide(token);
}

Task<> HorrorGame::EndInCompletion(CancellationToken token) {
    co_await sceneTransitionView->Show(1, token);
    gameRestarter->EndGame();
    SetPlayerActive(false);
    // Started before the transition lifts, so that the finale is already running when it becomes
    // visible. It is awaited after Hide.
    const Task<> finale = cutsceneManager->PlayCutscene("Final", 0, false, false, token);
    co_await sceneTransitionView->Hide(0.5f, token);
    co_await finale;

    // Not awaited: the credits run alongside the completion screen until that is done, and are
    // stopped once the transition is shown.
    cutsceneManager->PlayCutscene("Credits", 0, true, false, token);
    co_await canvasRoot->CompleteGameUIView()->ShowGameComplete("endgame_ui_text_challenge", token);
    co_await sceneTransitionView->Show(token);
    cutsceneManager->StopCutscene("Credits");
}

Task<> HorrorGame::EndInMenu(CancellationToken token) {
    Log().Info("Show transition to back to menu");
    // The player is switched off only after the transition has been shown.
    co_await sceneTransitionView->Show(2, token);
    gameRestarter->EndGame();
    SetPlayerActive(false);
}

Task<> HorrorGame::SpawnAtPuzzle(CancellationToken token) {
    // Read from the puzzle shown last, so ShowTutorialPuzzle or ShowNextPuzzle has to be called
    // first.
    playerSpawnTransform = firstPuzzleManager->PlayerPuzzleTransform();
    return playerInputController->SpawnPlayer(playerSpawnTransform, token);
}

void HorrorGame::SetPlayerActive(bool active) const { player->PlayerTransform()->GetObject().SetActive(active); }

AnalyticsValues HorrorGame::RunValues() const {
    return {{"GameMode", settings->DifficultyMode()},
            {"InterstitialAds", 0},
            {"RewardedAds", adsService->DisplayedRVAmountLastGame()},
            {"Plays", gameLoops}};
}

}  // namespace vorn
