/*
 * Runs the composed services against a simulated clock, without playing a whole run. The first
 * test follows what survives a scene load, the next three cover delays, pausing and cancellation,
 * and the last maps quality options to engine settings. The tests advance time by frames or
 * seconds, so their counts depend on a step of a sixtieth of a second.
 */
#include "engine/audio/audio.h"
#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/scenes.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/support/game_world.h"
#include "game/ui/interfaces/game_screens.h"

namespace vorn {
namespace {

using testing::ElementsAre;

/// Counts the runs that end while it lives.
class RunCounter final : public Component {
public:
    // The reference is injected from the container, and OnCreated relies on having it.
    static void Describe(Schema<RunCounter>& schema) { schema.Inject(&RunCounter::gameRestarter); }

    int ended = 0;

private:
    void OnCreated() override { gameRestarter->OnEndGame.Add(this, &RunCounter::Count); }
    void Count() { ++ended; }

    Ref<IGameRestarter> gameRestarter;
};

// Objects made by the factory belong to the loaded scene, while the services belong to the
// container. The test holds one reference of each kind and looks at both after the scene has
// changed.
TEST(Composition, ServicesOutliveASceneLoadWhileTheFactorysObjectsGoWithIt) {
    GameWorld world{R"(
Template:
  counter: {children: [{name: Inner, components: [RunCounter]}]}
Scene:
  menu: [{name: Backdrop}]
)"};
    // The template above names this type, so it is registered before the template is looked up and
    // built.
    world.Types().Add<RunCounter>();
    world.InstallServices();
    const auto restarter = world.GetContainer().Resolve<IGameRestarter>();
    const auto made =
        world.Resolve<IVantorelFactory>().InstantiateTemplate(world.Assets().Find<ObjectTemplate>("counter"));
    restarter->EndGame();
    // The component sits on a child of the template, so a count of 1 also shows that injection
    // reaches below the root object.
    EXPECT_EQ(world.First<RunCounter>().ended, 1);

    auto& loader = world.Resolve<ISceneLoaderService>();
    std::vector<int> loaded;
    const Connection listening = loader.OnLoadScene.Connect(nullptr, [&](int index) { loaded.push_back(index); });
    const Task<> load = loader.LoadScene(1);
    EXPECT_FALSE(load.IsDone());
    world.Finish(load);
    // Loading the scene that is already current is a full load again, which is why the listener
    // hears index 1 twice.
    world.Finish(loader.LoadScene(1));

    EXPECT_THAT(loaded, ElementsAre(1, 1));
    EXPECT_EQ(world.Logged("Loaded scene is menu"), 2);
    EXPECT_THROW(loader.LoadScene("menu"), std::logic_error) << "scenes load by build index only";
    // Gives a load that the refused call might have left behind the time to show itself.
    world.Frames(2);
    EXPECT_THAT(loaded, ElementsAre(1, 1));
    // A reference to a destroyed object reads as empty, so this one is false while the service's
    // still holds.
    EXPECT_FALSE(made);
    EXPECT_TRUE(restarter);
}

using GameTime = GameTest;

// One second is 60 frames. Thirty pass before the pause and 29 after it, so at 59 both delays
// still wait, and the next frame ends them. The five seconds spent paused count for nothing.
TEST_F(GameTime, APauseHoldsADelayWhereItStands) {
    auto& time = world.Resolve<ITimeAdapter>();
    auto& pause = world.Resolve<IPauseController>();
    // A delay of zero or less is done on return, without waiting for a frame.
    EXPECT_TRUE(time.Delay(0).IsDone());
    EXPECT_TRUE(time.Delay(-5).IsDone());

    const Task<> inMilliseconds = time.Delay(1000);
    const Task<> inSeconds = time.Delay(Seconds{1});
    world.Frames(30);
    EXPECT_TRUE(pause.PauseGame(false, {}).Result());
    world.Run(5);
    pause.UnpauseGame(false);
    world.Frames(29);
    EXPECT_FALSE(inMilliseconds.IsDone() || inSeconds.IsDone());
    world.Frames();
    EXPECT_TRUE(inMilliseconds.Succeeded() && inSeconds.Succeeded());
}

TEST_F(GameTime, ThePauseMenuHearsItsButtonsOnlyOnceShownAndTheFirstPressWins) {
    auto& pause = world.Resolve<IPauseController>();
    MusicPlayer& music = world.Get<Audio>().Music();
    const IPauseUIView& view = *world.Resolve<ICanvasRoot>().PauseWebView();

    const Task<bool> menu = pause.PauseGame(true, {});
    // Raised straight after the menu was asked for, while it is still fading in, so it must be
    // ignored.
    view.OnExitGameActionBegin.Raise();
    world.Run(0.5);
    ASSERT_FALSE(menu.IsDone()) << "a press during the fade-in counted";
    // Both presses arrive in the same frame. Leaving comes first, so the result is false, although
    // continuing was pressed as well.
    view.OnExitGameActionBegin.Raise();
    view.OnContinueGameActionBegin.Raise();
    world.Run(2.5);
    EXPECT_FALSE(menu.Result());
    EXPECT_FALSE(pause.IsPaused());
    // Leaving through the menu also ends the pause, so time must run again without a call to
    // UnpauseGame.
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
    EXPECT_FLOAT_EQ(music.FadeVolume(), 0.3f) << "leaving keeps the music down for the end of the day";

    // Without the menu the game stays paused until somebody resumes it; resuming brings the music back.
    int continued = 0;
    // Connected only now, so the count covers the second pause and not the menu above.
    const Connection listening = pause.OnContinueGame.Connect(nullptr, [&] { ++continued; });
    EXPECT_TRUE(pause.PauseGame(false, {}).Result());
    world.Run(1);
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    pause.UnpauseGame(true);
    world.Run(2.5);
    EXPECT_FLOAT_EQ(music.FadeVolume(), 1);
    EXPECT_EQ(continued, 1);
}

TEST_F(GameTime, ACancelledTokenWinsEvenWhenTheTimeHasPassedOrStandsStill) {
    auto& time = world.Resolve<ITimeAdapter>();
    CancellationSource source;
    // Ten milliseconds is less than a frame, so this delay would succeed in the next one if the
    // token were not cancelled first.
    const Task<> dueNextFrame = time.Delay(10, source.Token());
    source.Cancel();
    // Without the token a delay of zero is done at once, so this shows that cancellation is looked
    // at before the time.
    EXPECT_TRUE(time.Delay(0, source.Token()).WasCancelled());
    world.Frames();
    EXPECT_TRUE(dueNextFrame.WasCancelled());

    world.GetClock().SetTimeScale(0);
    // The source has been cancelled, so Restart supplies a fresh token. With time standing still
    // the delay cannot run out, and only the cancellation can end it.
    const Task<> paused = time.Delay(1000, source.Restart());
    source.Cancel();
    world.Frames();
    EXPECT_TRUE(paused.WasCancelled());
}

using Quality = GameTest;

TEST_F(Quality, EachOptionSetsALevelAndAFrameRateAndAnUnknownOneNothing) {
    struct Case {
        int option;
        int level;
        int frameRate;
    };
    auto& settings = world.Resolve<ISettings>();
    // The order matters, as the settings carry over from case to case. Option -1 follows option 2
    // and must leave its 0 and 30 alone, and option 0 then changes only the frame rate, to 60.
    for (const auto [option, level, frameRate] : {Case{1, 1, 60}, {3, 1, 60}, {2, 0, 30}, {-1, 0, 30}, {0, 0, 60}}) {
        settings.SetGraphicsQuality(option);
        settings.UpdateQuality();
        EXPECT_EQ(world.Get<Graphics>().QualityLevel(), level) << option;
        EXPECT_EQ(world.Get<Display>().TargetFrameRate(), frameRate) << option;
    }
}

}  // namespace
}  // namespace vorn
