/*
 * Checks how a View fades its CanvasGroup in and out, when it accepts input and when it raises
 * OnShow and OnHide. Show and Hide return tasks that the tests either finish or leave running
 * while frames pass; six frames are half a fade.
 */
#include "game/core/views/view.h"

#include "engine/ui/canvas_group.h"
#include "game/core/interfaces/run.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

class SeeThrough final : public Component, public ITransparentable {
    void UpdateTransparency() override {}
};

class Views : public GameTest {
protected:
    Views() {
        world.Types().Add<SeeThrough>();
        world.Spawn(R"(
- name: Panel
  components: [CanvasGroup, View: {highLightRect: Arrow}]
  children: [{name: Arrow}]
- {name: Overlay, components: [CanvasGroup, GameView, SeeThrough], active: false}
)");
        // Both counters are connected after these frames, when the views have settled into their
        // hidden start, so they count only what a test causes.
        world.Frames();
        Panel().OnShow.Connect(nullptr, [this] { ++shown; }).Keep();
        Panel().OnHide.Connect(nullptr, [this] { ++hidden; }).Keep();
    }

    View& Panel() { return world.On<View>("Panel"); }
    View& Overlay() { return world.On<View>("Overlay"); }
    CanvasGroup& Group() { return world.On<CanvasGroup>("Panel"); }

    int shown = 0;
    int hidden = 0;
};

TEST_F(Views, StartHiddenFadeInAndTakeInputOnlyWhileFullyShown) {
    EXPECT_FALSE(world.Object("Panel").IsActive());
    EXPECT_TRUE(Panel().Hide({}).IsDone());

    world.Finish(Panel().Show({}));
    EXPECT_TRUE(Panel().Show({}).IsDone());
    // Input is cut as soon as a hide begins, whereas a show blocks pointers early and becomes
    // interactable only at its end.
    const Task<> hide = Panel().Hide({});
    EXPECT_FALSE(Group().Interactable() || Group().CatchesPointers());
    world.Finish(hide);
    EXPECT_FALSE(world.Object("Panel").IsActive());

    const Task<> show = Panel().Show({});
    world.Frames(6);
    EXPECT_NEAR(Group().Opacity(), 0.5f, 1e-3f);
    EXPECT_TRUE(Group().CatchesPointers());
    EXPECT_FALSE(Group().Interactable());
    world.Finish(show);
    EXPECT_TRUE(Group().Interactable());
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 1);
}

// A fade takes its full time from wherever it starts: the show reaches 0.5, and half a hide later
// 0.5 has become 0.25, not 0. The call that was overtaken ends as succeeded but raises no signal.
TEST_F(Views, TheLastCallWins) {
    const Task<> show = Panel().Show({});
    world.Frames(6);
    const Task<> hide = Panel().Hide({});
    EXPECT_TRUE(show.Succeeded());
    world.Frames(6);
    EXPECT_NEAR(Group().Opacity(), 0.25f, 1e-3f);
    EXPECT_EQ(shown, 0);

    world.Finish(Panel().Show({}));
    EXPECT_TRUE(hide.Succeeded());
    EXPECT_TRUE(world.Object("Panel").IsActive());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
}

TEST_F(Views, OnlyAFadeThatBeginsInAPauseRunsDuringIt) {
    const Task<> before = Panel().Show({});
    world.Resolve<IPauseController>().PauseGame(false, {});
    const Task<> during = Overlay().Show({});
    world.Run(1);

    EXPECT_FALSE(before.IsDone());
    EXPECT_TRUE(during.IsDone());
    EXPECT_TRUE(world.Object("Overlay").IsActive());
    EXPECT_FLOAT_EQ(world.On<CanvasGroup>("Overlay").Opacity(), 0.7f);
}

// Unlike a show overtaken by a hide, a cancelled one still raises OnShow, and the opacity stays at
// the 0.5 reached after six frames.
TEST_F(Views, ACancelledShowEndsShownAtTheOpacityReached) {
    const CancellationSource source;
    const Task<> show = Panel().Show(source.Token());
    world.Frames(6);
    source.Cancel();
    world.Run(1);

    EXPECT_TRUE(show.Succeeded());
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(Group().Opacity(), 0.5f, 1e-3f);
}

// Only the first Show names the previous window. The second round shows that it is remembered,
// since Panel is shown again by the hide alone.
TEST_F(Views, EveryHideBringsBackThePreviousWindow) {
    world.Finish(Overlay().Show(Panel(), {}));
    for (int round = 1; round <= 2; ++round) {
        world.Finish(Overlay().Hide({}));
        EXPECT_EQ(shown, round);
        world.Finish(AllOf({Panel().Hide({}), Overlay().Show({})}));
    }
}

TEST_F(Views, AHideStopsAHighlightThatWasSwitchedOnTwice) {
    const Transform& arrow = world.Object("Arrow").GetTransform();
    world.Finish(Panel().Show({}));
    Panel().SetHighLight(true);
    Panel().SetHighLight(true);
    world.Run(1);
    EXPECT_THAT(arrow.LocalScale(), IsNear(Vec3{1.2f}));

    Panel().Hide({});
    world.Run(1);
    EXPECT_EQ(arrow.LocalScale(), Vec3{1});
}

TEST_F(Views, OneWithoutACanvasGroupIsAFaultOfContent) {
    EXPECT_THROW(world.Spawn("- components: [View]"), ContentError);
}

}  // namespace
}  // namespace vorn
