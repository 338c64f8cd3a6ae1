#pragma once

#include "engine/platform/analytics.h"
#include "engine/scene/component.h"
#include "game/core/interfaces/run.h"

namespace vorn {

class IAdsService;
class IAnalyticsService;
class IAudioProvider;
class IAudioZonesController;
class ICanvasRoot;
class ICheckableAssetEventsProvider;
class ICheckableEventsProvider;
class ICutsceneManager;
class IEnemiesStarter;
class IFirstPuzzleManager;
class IGameProgressService;
class IInAppReviewManager;
class IItemsFacade;
class IItemsInteractorPreview;
class ILocalizationService;
class IMainMenu;
class IMusicController;
class INoiseManager;
class IPasswordGenerator;
class IPlayer;
class IPlayerChaseDetector;
class IPlayerInputController;
class ISaveLoadService;
class ISceneLoaderService;
class ISceneTransitionView;
class ISettings;
class ITeleportZonesController;
class ITimeAdapter;
class ITutorial;
class IZonesDataProvider;
class VideoSplashScreen;

/// The main controller. After the splash it goes round for as long as the application lives: the menu, the start of a
/// run, its days, and one of its three ends.
class HorrorGame final : public Component, public IGame {
public:
    static void Describe(Schema<HorrorGame>& schema);

    /// The run loop. It never ends.
    Task<bool> PlayGameSequence(CancellationToken token) override;

private:
    /// What a day's flow shares with the handlers that end it. They may outlast it, since it resumes inside them.
    struct Day {
        CancellationToken token;
        Promise<> ended;
        /// Set as soon as an end is certain, which may be before `ended` completes.
        bool ending = false;
        /// While it runs.
        Ref<ITutorial> tutorial;
    };
    using DayPtr = std::shared_ptr<Day>;

    // Start-up (start_up.cpp)
    void OnCreated() override;
    void OnStart() override { StartUp(); }
    Task<> StartUp();
    Task<> PlaySplash();
    void LoadSettings();
    void SaveDefaults();
    void ApplyStoredSettings();
    Task<> TakeLanguage();
    void OnSceneLoaded(int sceneIndex);

    // A run (horror_game.cpp)
    Task<> ShowMenu(CancellationToken token);
    void PrepareLevel();
    Task<> StartRun(CancellationToken token);
    Task<> PlayIntroduction(CancellationToken token);
    Task<> PlayDays(CancellationToken token);
    Task<> EndInGameOver(CancellationToken token);
    Task<> EndInCompletion(CancellationToken token);
    Task<> EndInMenu(CancellationToken token);
    Task<> SpawnAtPuzzle(CancellationToken token);
    void SetPlayerActive(bool active) const;
    /// What the reports of a day's end and of a game over have in common.
    AnalyticsValues RunValues() const;

    // A day (day_loop.cpp)
    Task<> PlayCurrentLevel(CancellationToken token);
    Task<> PlayCaptureCutscene(CancellationToken token);
    Task<> PlayUntilDayEnds(DayPtr day);
    void WakeLevel(const CancellationToken& token);
    void GiveControl(const CancellationToken& token);
    Task<> PlayTutorial(DayPtr day);
    Task<> ShowDayOver(CancellationToken token);
    void CleanUpLevel();
    void CompleteGame(DayPtr day);
    void EndLevel(DayPtr day);
    Task<> BackToMenu(DayPtr day);
    void BeginEnding(Day& day);
    /// Ends the day's tutorial, if it is running, with a false answer.
    void QuitTutorial(Day& day);
    void ReportDayEnd(const std::string& eventName) const;

    /// The start point of the puzzle that the player was last spawned at.
    Ref<Transform> playerSpawnTransform;
    std::vector<std::string> eventsToFailOnRestartLevel;
    Ref<VideoSplashScreen> splashScreen;

    Ref<IPlayer> player;
    Ref<ICanvasRoot> canvasRoot;
    Ref<ISaveLoadService> saveLoadService;
    Ref<IMainMenu> mainMenu;
    Ref<IAudioProvider> audioProvider;
    Ref<IMusicController> musicController;
    Ref<ISceneLoaderService> sceneLoader;
    Ref<ISceneTransitionView> sceneTransitionView;
    Ref<IItemsFacade> itemsFacade;
    Ref<IPlayerChaseDetector> chaseAudioBehaviour;
    Ref<IZonesDataProvider> zonesDataProvider;
    Ref<ILocalizationService> localizationService;
    Ref<INoiseManager> noiseManager;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<ICheckableAssetEventsProvider> checkableAssetEventsProvider;
    Ref<ISettings> settings;
    Ref<IAdsService> adsService;
    Ref<IAnalyticsService> analyticsService;
    Ref<IInAppReviewManager> inAppReviewManager;
    Ref<IGameRestarter> gameRestarter;
    Ref<ITeleportZonesController> teleportZonesController;
    Ref<IGameProgressService> gameProgressService;
    Ref<ICutsceneManager> cutsceneManager;
    Ref<ITimeAdapter> timeAdapter;
    Ref<IItemsInteractorPreview> itemsInteractorPreview;

    Ref<IPlayerInputController> playerInputController;
    Ref<IAudioZonesController> audioZonesController;
    std::vector<Ref<IPasswordGenerator>> passwordGenerators;
    Ref<IFirstPuzzleManager> firstPuzzleManager;
    Ref<IEnemiesStarter> enemiesStarter;

    /// The application's flows run under this. Nothing cancels it.
    CancellationSource cts;
    CancellationToken ct;
    /// The current day's, linked to `ct`. Each day replaces it.
    CancellationSource cancellationTokenSourceLevel;
    /// The run loop goes round while it holds, which is for as long as the application lives.
    bool gamePlaying = true;
    /// Whether the run goes on after this day, lives permitting.
    bool levelPlaying = true;
    bool gameCompleted = false;
    /// False after a tutorial that the player did not get through; such a day costs no life.
    bool tutorialResult = true;
    /// The runs that have ended.
    int gameLoops = 0;
};

}  // namespace vorn
