/*
 * Steps a test world through time and checks where tweens leave one box and how they end. Slide
 * makes a linear move, so an expected position follows from the elapsed share of its duration.
 * Counted attaches callbacks that tell completions from kills. Tweens made through the service
 * need no start call: the world's frames advance them.
 */
#include "engine/tween/tween_player.h"
#include "support/test_world.h"

namespace vorn {
namespace {

class Tweening : public testing::Test {
protected:
    Tween Slide(Vec3 to, float seconds) { return tweens.MoveTo(box, to, seconds).SetEase(Ease::Linear); }
    Tween Counted(const Tween& tween) {
        return tween.OnComplete(nullptr, [this] { ++completions; }).OnKill(nullptr, [this] { ++kills; });
    }

    // Declared first because tweens and box are initialised from it, in declaration order.
    TestWorld world;
    Tweens& tweens = world.Get<Tweens>();
    Transform& box = world.Spawn("[{name: Box, active: false}]").GetTransform();
    int completions = 0;
    int kills = 0;
};

TEST(Eases, MatchTheStandardEquations) {
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. Back and elastic curves leave the range 0 to 1, so
    // ApplyEase must not clamp its result.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuint, 0.75f, 0.98438f}, {Ease::OutExpo, 0.3f, 0.875f},        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::InBack, 0.5f, -0.08770f},      {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutBounce, 0.5f, 0.76563f},   {Ease::InOutBounce, 0.25f, 0.11719f},
    };
    for (const auto& [ease, progress, value] : cases) {
        EXPECT_NEAR(ApplyEase(ease, progress), value, 1e-4f) << EnumName(ease);
    }
}

TEST_F(Tweening, RunsOnAnInactiveTargetWithoutAllocatingAndCompletesOnce) {
    const Tween tween = Counted(Slide({2, 0, 0}, 1));
    world.Frames();
    // The first frame stays outside the count. Frames last 1/60 s, so 1 + 29 of them are half of
    // the slide.
    EXPECT_EQ(CountAllocations([&] { world.Frames(29); }), 0);
    EXPECT_THAT(box.Position(), IsNear({1, 0, 0}));
    world.Frames(30);
    EXPECT_EQ(box.Position(), Vec3(2, 0, 0));
    // The tween has already completed, so this must not count as a kill.
    tween.Kill();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 0);
}

TEST_F(Tweening, KillingByTargetLeavesTheValueAndReachesSequences) {
    // The callbacks sit on the sequence but box is its member's target, so one kill shows that
    // KillAll ended the whole sequence.
    Counted(tweens.Sequence().Append(Slide({2, 0, 0}, 1)));
    world.Run(0.5);
    tweens.KillAll(box);
    EXPECT_EQ(kills, 1);
    world.Run(1);
    EXPECT_THAT(box.Position(), IsNear({1, 0, 0}));
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, DiesWithItsTargetOrABrokenSetter) {
    Counted(Slide({2, 0, 0}, 1));
    // This target stays alive, so only the exception can end the tween.
    Counted(tweens.Drive(tweens, 1, [](float) { throw std::runtime_error("jammed"); }));
    box.GetObject().Destroy();
    world.Frames(3);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(world.TakeErrors("jammed"), 1);
}

TEST_F(Tweening, APauseHoldsOnlyScaledAnimationsThatHaveALength) {
    world.GetClock().SetTimeScale(0);
    Slide({2, 0, 0}, 1);
    Counted(tweens.ScaleTo(box, Vec3{3}, 0.5f).SetUnscaled());
    // A tween of zero length and an empty sequence have no time to wait for, so both complete at
    // time scale 0. The unscaled one makes 3.
    Counted(tweens.RotateTo(box, Vec3{0, 90, 0}, 0));
    Counted(tweens.Sequence());
    world.Run(1);
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(box.Position(), IsNear({0, 0, 0}));
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{3}));
}

TEST_F(Tweening, MembersOfASequenceReadTheirStartWhenTheyBegin) {
    tweens.Sequence()
        .Append(Slide({2, 0, 0}, 1))
        .AppendInterval(1)
        .Append(Slide({2, 4, 0}, 1))
        .Join(tweens.ScaleTo(box, Vec3{3}, 0.5f));
    world.Run(2);
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{1}));
    world.Run(0.5);
    // The second slide began at 2 s from (2, 0, 0). Had it read its start when it was made, x
    // would be 1 here.
    EXPECT_THAT(box.Position(), IsNear({2, 2, 0}));
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{3}));
}

TEST_F(Tweening, LoopsBackAndForth) {
    const Tween tween = Slide({4, 0, 0}, 1).SetLoops(Tween::kEndless, LoopMode::BackAndForth);
    world.Run(3.25);
    // Three passes end at x = 4, and a quarter of the way back gives 4 - 1 = 3.
    EXPECT_THAT(box.Position(), IsNear({3, 0, 0}));
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(Tweening, TurnsTheShortestWayAndLooksAtAPoint) {
    box.SetEuler({0, 350, 0});
    tweens.RotateTo(box, Vec3{0, 30, 0}, 1).SetEase(Ease::Linear);
    world.Run(0.5);
    // The short way from 350 to 30 is 40 degrees, so halfway is 10. The long way would give 190.
    EXPECT_THAT(box.Euler(), IsNear({0, 10, 0}, 0.01f));
    tweens.KillAll(box);
    tweens.LookAt(box, {-1, 1, 0}, 0.2f);
    world.Run(0.2);
    EXPECT_THAT(box.Forward(), IsNear(Normalized(Vec3{-1, 1, 0})));
}

TEST_F(Tweening, OverlappingShakesAndPunchesReturnToRest) {
    tweens.ShakePosition(box, {.strength = {0.3f, 0, 0}, .randomness = 0}, 0.5f);
    tweens.PunchScale(box, {.strength = Vec3{0.3f}}, 0.2f);
    world.Frames(5);
    EXPECT_GT(std::abs(box.Position().x), 0.2f);
    EXPECT_EQ(box.Position().y, 0);
    EXPECT_GT(box.LocalScale().x, 1.2f);
    // Starts while the first shake still displaces the box, and must not take that displaced
    // position for the rest.
    tweens.ShakePosition(box, {}, 0.5f);
    world.Run(1);
    EXPECT_THAT(box.Position(), IsNear({0, 0, 0}));
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{1}));
}

TEST_F(Tweening, AWaitEndsNormallyHoweverTheAnimationEnds) {
    EXPECT_NO_THROW(world.Finish(DOAsync(Slide({1, 0, 0}, 0.1f))));

    const CancellationSource source;
    const Tween cut = Slide({2, 0, 0}, 1);
    const Task<> wait = DOAsync(cut, source.Token());
    EXPECT_FALSE(wait.IsDone());
    source.Cancel();
    EXPECT_TRUE(wait.Succeeded());
    EXPECT_FALSE(cut.IsActive());

    const Tween spared = Slide({2, 0, 0}, 1);
    // With a token cancelled beforehand the wait ends at once, yet the tween runs on, unlike the
    // one above.
    EXPECT_TRUE(DOAsync(spared, source.Token()).Succeeded());
    EXPECT_TRUE(spared.IsActive());
}

TEST_F(Tweening, APlayerRestartsFromTheFirstPose) {
    world.Types().Add<TweenPlayer>();
    SceneObject& lever = world.Spawn(R"(
- name: Lever
  position: [0, 1, 0]
  components:
    - TweenPlayer: {steps: [{duration: 0.5}, {moveBy: [2, 0, 0], rotateTo: [0, 90, 0], ease: Linear}]}
)");
    lever.Require<TweenPlayer>().Play();
    world.Run(2);
    EXPECT_THAT(lever.GetTransform().Forward(), IsNear(kRight));
    lever.Require<TweenPlayer>().Restart();
    world.Run(1);
    // Half a second of delay and half of the one-second move give x = 1. From the pose left by the
    // first run, moveBy would give 3.
    EXPECT_THAT(lever.GetTransform().Position(), IsNear({1, 1, 0}));
}

}  // namespace
}  // namespace vorn
