/*
 * Plays whole runs of the game through its screens, from boot and menu to the end of a run. Most
 * tests share a small game laid over the shipped content, prepare the preferences if needed, call
 * Boot, start a run with chosen options and wait until the player has control. They then cause
 * deaths, events or an exit, and read the outcome from the screens, the store, the list of
 * cutscenes and the log. The log grows over the whole test, so counts in it cover all runs so far.
 */
#include "engine/audio/audio.h"
#include "engine/localization/localization.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/render/environment.h"
#include "engine/ui/controls.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/interaction/interfaces/teleport.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/audio.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/support/game_world.h"
#include "game/support/screens.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A game cut down to what the runs need. The splash clip does not exist, so boot goes on without a
// video. The two puzzles stand at x = 1 and x = 7, so the player's x tells which of them a day
// began at. The cutscenes are short and bear the names the game asks for.
constexpr const char* kGame = R"(
ItemDataAsset:
  pebble: {itemName: pebble, itemTemplate: test/pebble, startItemAmount: 1}
Template:
  test/pebble: {}
  test/cutscene:
    parameters: {name: ~}
    template: cutscenes/cutscene
    with: {name: $name, timeline: {length: 6, camera: {0: {from: [0, 1, 0]}}}}
  test/puzzle:
    parameters: {event: ~}
    components:
      - ItemPositionRestorer
      - FirstPuzzle: {playerPuzzleTransform: ., itemPositionRestorer: ., checkableEventToAchieveOnShowPuzzle: $event}
  services/items:
    components:
      - ItemSourceService: {items: [pebble]}
      - ItemSpawnService
      - ItemsFacade: {itemsSpawnService: ., itemsSourceService: ., itemsSpawnData: {}}
Scene:
  boot:
    - template: services/installers
    - name: Game
      components: [PlayerInputController, HorrorGame: {splashScreen: Splash, eventsToFailOnRestartLevel: [Alarmed]}]
      children:
        - template: services/audio_zones
        - components: [CodePasswordGenerator: {passwordID: Safe, maxValue: 10, passwordLenght: 9}]
    - {name: Splash, components: [VideoPlayer: {clip: none.ogv}, VideoSplashScreen: {vp: .}]}
  menu: []
  level:
    - {position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 40]}]}
    - components: [EnemiesStarter]
    - components: [Tutorial: {miniTutorials: [], eventToEndTutorial: Escaped, playerBeginStandUp: true}]
    - {name: Lock, components: [Button, LockButtonUntilCheckableEvent: {button: ., eventName: FirstShown}]}
    - components: [FirstPuzzleManager]
      children:
        - {template: test/puzzle, position: [1, 0.87, 0], with: {event: FirstShown}}
        - {template: test/puzzle, position: [7, 0.87, 0], with: {event: SecondShown}}
    - {name: Door, position: [0, 0, 9], components: [InteractableOpenClose]}
    - {name: JammedDoor, position: [0, 0, 12], components: [InteractableOpenClose]}
    - {name: Introduction, template: test/cutscene, with: {name: Introduction}}
    - {template: test/cutscene, with: {name: Captured1}}
    - {template: test/cutscene, with: {name: Captured2}}
    - {template: test/cutscene, with: {name: GameOver1}}
    - {template: test/cutscene, with: {name: GameOver2}}
    - {template: test/cutscene, with: {name: Final}}
    - {template: test/cutscene, with: {name: Credits}}
)";

// The tests drive the game through taps, events and frames. The waiting helpers use fatal
// assertions, which leave only the helper itself, so a test goes on after a wait that failed.
class Runs : public testing::Test {
protected:
    // Values that the game should find at its start must be put in the store before this call. The
    // cutscene listener is connected after two frames, since the manager comes with the services
    // that the boot scene installs.
    void Boot() {
        world.GetScene().RequestLoad(0);
        world.Frames(2);
        auto& manager = world.Resolve<ICutsceneManager>();
        listening =
            manager.OnCutsceneBegin.Connect(nullptr, [&] { cutscenes.push_back(manager.LastCutscenePlayedName()); });
    }

    /// Taps these options of the play menu, and then its start button.
    void StartRun(std::initializer_list<const char*> options) {
        // The options are switches that are tapped over, so what a tap does depends on what the
        // store held before. On a first start the tutorial is on, and tapping "TutorialOption"
        // turns it off.
        Tap(world, "PlayButton");
        for (const char* option : options) Tap(world, option);
        Tap(world, "StartButton");
    }

    // A day has begun only when all of this holds. The player can be alive before the transition
    // has cleared, so no single condition would do.
    bool HasControl() {
        return Player().Alive() && Player().CanMove() && IsShown(world, "Crosshair") && !IsShown(world, "Transition");
    }
    void AwaitControl() {
        // The limit is set to 60 to leave room for the introduction and the transition that may
        // come first.
        ASSERT_TRUE(world.RunUntil([&] { return HasControl(); }, 60));
    }
    void AwaitShown(const char* element) {
        ASSERT_TRUE(world.RunUntil([&] { return IsShown(world, element); })) << element;
    }

    void AwaitMenu() {
        ASSERT_TRUE(world.RunUntil([&] { return IsTappable(world, "PlayButton"); }));
    }

    void Die() {
        // Counts first and then waits for one more, as the lines of earlier deaths stay in the log
        // and would end the wait at once.
        const int deaths = world.Logged("Analytics: PlayerDead");
        Player().ForceDeath();
        ASSERT_TRUE(world.RunUntil([&] { return world.Logged("Analytics: PlayerDead") > deaths; }));
    }

    /// Asks the scheme in use, which a tap changes.
    void Pause() {
        world.Resolve<IGameInputControllerManager>().GameInputController()->PauseGameInputView()->ForceAction();
    }

    IPlayer& Player() { return world.Resolve<IPlayer>(); }
    ISettings& Settings() { return world.Resolve<ISettings>(); }
    ICheckableEventsProvider& Events() { return world.Resolve<ICheckableEventsProvider>(); }
    float PlayerX() { return Player().PlayerMovement()->CharacterController()->GetTransform().Position().x; }

    // Members are destroyed in reverse order, so the connection goes before the list it writes to,
    // and both go before the world.
    GameWorld world{kGame};
    Preferences& store = world.Get<Preferences>();
    std::vector<std::string> cutscenes;
    Connection listening;
};

// The language chosen before boot stands for that of the device. It is not stored straight away,
// but by the time the screens have been visited it is there as 1, which is Spanish.
TEST_F(Runs, AFirstStartWritesTheDefaultsWhichOpeningTheScreensLeavesAlone) {
    world.Get<Localization>().SetLanguage("Spanish");
    Boot();
    EXPECT_EQ(world.Logged("[VideoPlayer] Play Movie Error: "), 1);
    EXPECT_TRUE(world.Get<Display>().KeepsAwake());
    EXPECT_FALSE(store.HasKey("Language"));

    // Opens and closes each screen, since a control that wrote its starting value on opening would
    // spoil the defaults checked below.
    for (const char* button : {"SettingsButton", "LanguagesButton", "LanguagesBackButton", "SettingsBackButton",
                               "PlayButton", "PlayBackButton"}) {
        Tap(world, button);
    }
    // The fallback of -1 keeps a missing key apart from a stored 0 or 1.
    for (const char* key : {"Initialized", "Language", "Tutorial", "InteractionPreview", "Subtitles"})
        EXPECT_EQ(store.GetInt(key, -1), 1) << key;
    for (const char* key : {"Quality", "SkipIntro", "Darker"}) EXPECT_EQ(store.GetInt(key, -1), 0) << key;
    // The first pair fixes the element type as text and float, and the others are converted to it.
    for (const auto& [key, value] :
         {std::pair{"Music", 0.5f}, {"Sound", 0.5f}, {"Sensitivity", 10}, {"Transparency", 0.3f}}) {
        EXPECT_EQ(store.GetFloat(key), value) << key;
    }
    EXPECT_EQ(Settings().DifficultyMode(), DifficultyMode::Ghost);
}

// The stored values differ from the defaults of a first start, so a start that wrote them anew
// would fail. Sensitivity is 4 and not 10, quality 2 gives 30 frames a second, and a tutorial
// value of 2 reads as off.
TEST_F(Runs, ALaterStartReadsTheStore) {
    for (const char* key : {"Initialized", "Language", "Darker"}) store.SetInt(key, 1);
    store.SetInt("Quality", 2);
    store.SetInt("Tutorial", 2);
    store.SetFloat("Sensitivity", 4);
    Boot();
    EXPECT_EQ(world.Get<Localization>().CurrentLanguage(), "Spanish");
    EXPECT_EQ(world.Get<Display>().TargetFrameRate(), 30);
    EXPECT_EQ(Settings().SensivityValue(), 4);
    EXPECT_TRUE(Settings().Darker());
    EXPECT_FALSE(Settings().Tutorial());
}

// The store says it was initialized but has no language, as when the game closed between the two
// writes. The next start must still take the language in use and store it.
TEST_F(Runs, AStartThatWasCutShortLeavesTheLanguageToTheNext) {
    store.SetInt("Initialized", 1);
    world.Get<Localization>().SetLanguage("Spanish");
    Boot();
    world.Run(1.1);
    EXPECT_EQ(store.GetInt("Language"), 1);
    EXPECT_EQ(world.Get<Localization>().CurrentLanguage(), "Spanish");
}

// Easy gives three lives. The days begin at x = 1, 7 and 1 again, as each lost day moves on to the
// other puzzle, and the third death ends the run.
TEST_F(Runs, ThreeLostDaysEndInGameOver) {
    Boot();
    StartRun({"DifficultyEasy", "TutorialOption"});
    AwaitControl();
    EXPECT_EQ(world.Logged("Analytics: StartGame GameMode=Easy WithTraps=false"), 1);
    EXPECT_NEAR(PlayerX(), 1, 0.01);
    for (const char* door : {"Door", "JammedDoor"}) world.On<IOpenClose>(door).SetOpen(true, false);
    // A disabled door keeps its state when a new day closes the others, which is why this one is
    // still open at the end.
    world.On<IInteractable>("JammedDoor").SetEnabled(false);
    // The content lists this event among those that fail when the level restarts, so it must be
    // gone after a lost day.
    Events().Achieve("Alarmed");

    for (const auto& [daysLeft, x] : {std::pair{"Days left: 2", 7}, {"Days left: 1", 1}}) {
        Die();
        AwaitShown("TransitionTitle");
        EXPECT_THAT(TextOf(world, "TransitionTitle"), HasSubstr(daysLeft));
        EXPECT_FALSE(IsShown(world, "Crosshair")) << "the day is over";
        AwaitControl();
        EXPECT_NEAR(PlayerX(), x, 0.01);
    }
    EXPECT_FALSE(world.On<IOpenClose>("Door").IsOpen());
    EXPECT_TRUE(world.On<IOpenClose>("JammedDoor").IsOpen());
    EXPECT_FALSE(Events().IsAchieved("Alarmed"));

    Die();
    AwaitShown("GameOverScreen");
    ASSERT_THAT(cutscenes, ElementsAre("Introduction", "Captured1", "Captured2", HasSubstr("GameOver")));
    // The subtitle goes with the cutscene that was picked, through its last character: "GameOver2"
    // leads to the key ending in "subtitle2".
    const std::string key = std::string{"gameover_ui_text_subtitle"} + cutscenes.back().back();
    EXPECT_EQ(TextOf(world, "GameOverSubtitle"), world.Get<Localization>().Translate(key));
    EXPECT_EQ(world.Logged("GameOver GameMode=Easy InterstitialAds=0 Plays=0 RewardedAds=0"), 1);
    AwaitMenu();
    EXPECT_FALSE(IsShown(world, "GameOverScreen") || Settings().IsPlaying());
}

// One death ends a run on Hard. The game-over cutscenes are removed first, so the screen must come
// up without one.
TEST_F(Runs, HardHasOneLifeAndAMissingCutsceneIsSkipped) {
    Boot();
    StartRun({"DifficultyHard", "TutorialOption", "SkipIntroOption", "DarkerOption"});
    AwaitControl();
    EXPECT_TRUE(world.Get<Environment>().IsFogOn());
    // The first puzzle achieves the event as it is shown, and the lock waits for that event. It
    // must already be listening by then, or the button stays locked.
    EXPECT_TRUE(world.On<Button>("Lock").Interactable()) << "it missed the first puzzle";
    // Both are destroyed, as either may be picked.
    for (const char* name : {"GameOver1", "GameOver2"}) {
        world.Resolve<ICutsceneManager>().FindCutscene(name)->Transform()->GetObject().Destroy();
    }
    Die();
    AwaitShown("GameOverScreen");
    AwaitMenu();
    // The introduction was skipped by option and the ending has nothing to play, so no cutscene
    // began at all.
    EXPECT_THAT(cutscenes, ElementsAre());
    EXPECT_EQ(world.Logged("has no cutscene"), 0);
}

// The tutorial option is left alone here, so the tutorial is on. A death in it keeps all three
// lives and begins the same day again at x = 1, not at the next puzzle.
TEST_F(Runs, TheTutorialCostsNoLifeAndIsPlayedUntilItSucceeds) {
    Boot();
    StartRun({"SkipIntroOption"});
    AwaitControl();
    Die();
    AwaitShown("TransitionTitle");
    AwaitControl();
    EXPECT_EQ(Settings().CurrentGameLifes(), 3);
    EXPECT_EQ(world.Logged("Analytics: TutorialStarted"), 2);
    EXPECT_NEAR(PlayerX(), 1, 0.01);

    // Completing the game during the tutorial does not end the run. The second event is the one
    // that ends the tutorial, after which play goes on and the stored option turns to 0.
    Events().Achieve("GameCompleted");
    Events().Achieve("Escaped");
    world.Run(2);
    EXPECT_TRUE(HasControl());
    EXPECT_EQ(store.GetInt("Tutorial", -1), 0);

    // The same event is achieved a second time, and with the tutorial over it now completes the
    // game.
    Events().Achieve("GameCompleted");
    AwaitShown("CompletionScreen");
    world.Run(1.5);
    // The button takes a while to become tappable, so the tap below relies on Tap waiting for it.
    EXPECT_FALSE(IsTappable(world, "BackToMenuButton"));
    Tap(world, "BackToMenuButton");
    AwaitMenu();
    EXPECT_THAT(cutscenes, ElementsAre("Final", "Credits"));
    EXPECT_EQ(world.Logged("GameCompleted GameMode=Ghost InterstitialAds=0 Lifes=3 Plays=0"), 1);
}

// The run counts as playing before the player has control. Leaving in that gap must log the exit
// and cancel what would have started the tutorial.
TEST_F(Runs, LeavingBeforeTheDayHasBegunStartsNoTutorial) {
    Boot();
    StartRun({"SkipIntroOption"});
    ASSERT_TRUE(world.RunUntil([&] { return Settings().IsPlaying(); }));
    world.Run(0.8);
    ASSERT_FALSE(HasControl());
    Pause();
    Tap(world, "ExitButton");
    AwaitMenu();
    EXPECT_EQ(world.Logged("Analytics: GameClosed"), 1);
    EXPECT_EQ(world.Logged("Analytics: TutorialStarted"), 0);
}

// Collects things that belong to the first run, a code, an item and an event, then leaves and
// checks that the second run has none of them.
TEST_F(Runs, ARunAfterLeavingThroughThePauseMenuStartsClean) {
    Boot();
    StartRun({"SkipIntroOption"});
    AwaitControl();
    // The code has nine places, so two runs drawing the same one by chance is very unlikely.
    const auto code = world.Resolve<IPasswordsProvider>().GetPassword("Safe");
    const auto pebble = world.Resolve<IItemsFacade>().GetGameplayItem("pebble", true, false);
    Events().Achieve("Found");
    Pause();
    Tap(world, "ExitButton");

    // No options are tapped, as the skipped introduction is still set from the first run and a tap
    // would turn it off.
    StartRun({});
    AwaitControl();
    EXPECT_EQ(world.Logged("GameClosed GameMode=Ghost InterstitialAds=0 Lifes=3 Plays=0"), 1);
    EXPECT_EQ(world.Logged("Analytics: TutorialStarted"), 2);
    EXPECT_NE(world.Resolve<IPasswordsProvider>().GetPassword("Safe"), code);
    EXPECT_FALSE(Events().IsAchieved("Found"));
    // The old object is gone with its run, so the reference is empty, while the new run has an
    // inactive pebble of its own.
    EXPECT_FALSE(pebble);
    EXPECT_FALSE(world.Resolve<IItemsFacade>().FindGameplayItem("pebble")->IsActive());

    world.Resolve<IAudioProvider>().PlaySound("Switch");
    EXPECT_TRUE(world.Get<Audio>().IsPlaying("Switch"));
    // A sound on a paused bus would never finish, so its end within three seconds shows that
    // leaving resumed the buses.
    world.Run(3);
    EXPECT_FALSE(world.Get<Audio>().IsPlaying("Switch")) << "its bus is still paused";
}

// Stands in for the teleport service and notes the order of its calls. A start without a detector
// is noted under another text, so it fails the comparison.
struct TeleportCalls final : ITeleportZonesController {
    bool Teleporting() const override { return false; }
    void Init(const Ref<ISceneTransitionView>&, const Ref<IPlayer>&, const Ref<IGameProgressService>&) override {
        calls.emplace_back("Init");
    }
    void OnStartGame(const Ref<IZoneDetector>& detector) override {
        calls.emplace_back(detector ? "Start" : "no detector");
    }
    void OnEnterZone(const Ref<ILocationTrigger>&, CancellationToken) override {}

    std::vector<std::string> calls;
};

TEST_F(Runs, TeleportZonesAreInitialisedBeforeTheyStart) {
    TeleportCalls teleport;
    // Bound before boot, so the game finds this object when it resolves the service.
    world.GetContainer().BindInstance<ITeleportZonesController>(teleport);
    Boot();
    StartRun({"SkipIntroOption"});
    AwaitControl();
    EXPECT_THAT(teleport.calls, ElementsAre("Init", "Start"));
}

// Uses the shipped content alone, with the real splash video. After half a second the video is
// still playing in the boot scene.
TEST(StartUp, TheShippedSplashLeadsToTheMenuScene) {
    GameWorld world;
    world.GetScene().RequestLoad(0);
    world.Run(0.5);
    EXPECT_EQ(world.Logged("Play the video"), 1);
    EXPECT_EQ(world.GetScene().Name(), "boot");
    int reviewsPrepared = 0;
    // Connected while the splash is still up, so the one count shows that reviews are prepared
    // later, on the way to the menu.
    const Connection listening =
        world.Resolve<IInAppReviewManager>().OnInitialize.Connect(nullptr, [&] { ++reviewsPrepared; });
    ASSERT_TRUE(world.RunUntil([&] { return IsTappable(world, "PlayButton"); }, 9));
    EXPECT_EQ(world.Logged("End Reached"), 1);
    EXPECT_EQ(world.GetScene().Name(), "menu");
    EXPECT_EQ(reviewsPrepared, 1);
}

}  // namespace

}  // namespace vorn
