/*
 * Checks how clips turn keys into poses, how a player calls their events, and two components that
 * move objects without a clip, HeadLookAt and TrackCart. Poses are shown directly through a Rig at
 * chosen times, so the expected angles can be worked out from the keys. Playback, looking and
 * carts run in world time instead. Content with a fault must be refused when it is loaded.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/head_look_at.h"
#include "engine/animation/track_cart.h"
#include "figure_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tolerance for angles, in degrees.
constexpr float kDegree = 0.05f;

// A single number turns a bone about x, while a list gives all three angles. The * in Leg* stands
// for both sides, and the right one gets the mirrored value: a roll of -10 puts LegL at -10 and
// LegR at 10.
const std::string kClips = R"(
AnimationPose:
  Stride: {LegL: -30, LegR: [20, 0, 5], Hips.x: 0.1}
  Astride: {Leg*.roll: -10, Head: 15}
AnimationClip:
  Walk: {length: 1, loop: true, mirrorHalf: true, keys: {0: Stride}, events: {0.25: OnStep}}
  Stab:
    base: Astride
    interpolation: Linear
    keys: {0: rest, 1: [{mirror: Stride}, {Head: 35, Head.scale: 2}], 2: rest}
    tracks: {Knife.active: {0: false, 0.5: true}}
    events: {0: {Say: first}, 2: [{Say: last}, OnStep]}
)";

TEST(KeyCurves, ASmoothCurvePassesItsKeysWithoutOvershooting) {
    const KeyCurve curve{{{0, Vec3{0}}, {0.1f, Vec3{10}}, {1, Vec3{11}}, {2, Vec3{0}}}, Interpolation::Smooth};
    EXPECT_THAT(curve.Sample(0.1f), IsNear(Vec3{10}));
    // The curve climbs steeply to 10 and then gently to 11. A plain smooth curve could swing above
    // 11 and come back, so each sample up to time 1 must be no lower than the one before.
    for (int step = 0; step < 100; ++step) {
        const float time = static_cast<float>(step) / 100;
        EXPECT_LE(curve.Sample(time).x, curve.Sample(time + 0.01f).x);
    }
    // Beyond the last key its value holds.
    EXPECT_THAT(curve.Sample(5), IsNear(Vec3{0}));
}

TEST(Clips, TheSecondHalfOfAGaitMirrorsTheFirst) {
    FigureWorld world{kClips};
    Rig rig{world.SpawnFigure()};
    const ClipRef walk = world.Assets().Find<AnimationClip>("Walk");

    // 2.5 wraps to 0.5, where the mirrored half begins: LegL takes LegR's angles with the roll's
    // sign turned, and the hips' x changes sign too.
    rig.Show(*walk, 2.5f);
    EXPECT_THAT(world.Angles("LegL"), IsNear({20, 0, -5}, kDegree));
    EXPECT_THAT(world.Angles("LegR"), IsNear({-30, 0, 0}, kDegree));
    EXPECT_THAT(world.Bone("Hips").LocalPosition(), IsNear({-0.1f, 1, 0}));
    // Halfway from the mirrored pose at 0.5 back to Stride at 1: LegL is between (20, 0, -5) and
    // (-30, 0, 0).
    rig.Show(*walk, 0.75f);
    EXPECT_THAT(world.Angles("LegL"), IsNear({-5, 0, -2.5f}, kDegree));
}

TEST(Clips, KeysAreLaidOverTheBasePoseAndTheFigureReturnsToRest) {
    FigureWorld world{kClips};
    Rig rig{world.SpawnFigure()};
    const ClipRef stab = world.Assets().Find<AnimationClip>("Stab");
    // No length is given, so the last key sets it.
    EXPECT_EQ(stab->Length(), 2);

    // A rest key leaves the base pose showing, here the roll of Astride.
    rig.Show(*stab, 0);
    EXPECT_THAT(world.Angles("LegR"), IsNear({0, 0, 10}, kDegree));
    EXPECT_FALSE(world.Object("Knife").IsActive());
    rig.Show(*stab, 1.5f);
    // A key replaces the base value and does not add to it: halfway from 35 at time 1 back to the
    // base's 15 is 25. Adding would give 32.5.
    EXPECT_THAT(world.Angles("Head"), IsNear({25, 0, 0}, kDegree));
    EXPECT_THAT(world.Angles("LegR"), IsNear({-15, 0, 5}, kDegree));
    EXPECT_THAT(world.Bone("Head").LocalScale(), IsNear(Vec3{1.5f}));
    // An active track switches at its key and holds, with nothing in between: true from 0.5 on.
    EXPECT_TRUE(world.Object("Knife").IsActive());

    // Applying with no clip shown since the last time returns all to rest, past the base pose: the
    // head goes to 0, not to 15.
    rig.Apply();
    EXPECT_THAT(world.Angles("Head"), IsNear(Vec3{0}));
    EXPECT_THAT(world.Bone("Head").LocalScale(), IsNear(Vec3{1}));
    EXPECT_FALSE(world.Object("Knife").IsActive());
}

TEST(Clips, APlayerCallsEachEventOnceOnEveryComponentAndThenSleeps) {
    FigureWorld world{kClips};
    // The template already carries one Footfalls, and the plus sign adds a second, so each event
    // has two listeners.
    SceneObject& figure = world.SpawnFigure("+Footfalls, {ClipPlayer: {clip: Stab}}");
    ClipPlayer& player = figure.Require<ClipPlayer>();
    world.Frames(2);
    EXPECT_FALSE(player.IsAwake());
    player.Play();
    world.Run(3);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsAwake());
    for (const auto& listener : figure.FindAll<Footfalls>()) EXPECT_THAT(listener->said, ElementsAre("first", "last"));
}

TEST(Clips, ALongFrameLosesNoEventOfALoop) {
    FigureWorld world{kClips};
    world.SpawnFigure("{ClipPlayer: {clip: Walk, speed: 10, playWhileEnabled: true}}");
    // At speed 10 this single step covers 2 seconds, two rounds of the clip. The mirrored half
    // repeats the event of 0.25 at 0.75, which makes two steps a round and four in all.
    world.Step(0.2);
    EXPECT_EQ(world.First<Footfalls>().steps, 4);
}

TEST(Clips, FaultsOfContentAreReportedAtLoad) {
    const std::pair<std::string, std::string> cases[] = {
        {"ClipPlayer: {clip: {keys: {0: {Tail: 5}}}}", "has no bone 'Tail'"},
        {"ClipPlayer: {clip: {keys: {0: {Head.size: 5}}}}", "expected a bone"},
        {"ClipPlayer: {clip: {keys: {0: Knot}}}", "made from itself"},
        {"ClipPlayer: {clip: {events: {0: Sing}}}", "has a method 'Sing'"},
        {"ClipPlayer: {clip: {length: 1, keys: {2: rest}}}", "a length of at least 2"},
        {"Animator: {graph: {states: {A: {then: B}}}}", "a state of this graph"},
        {"Animator: {graph: {states: {A: ~}, transitions: [{to: A, when: wet}]}}", "a parameter of this graph"},
        {"Animator: {graph: {states: {A: ~}, transitions: [{to: A, when: a or b}]}}", "expected conditions"},
        {"TrackCart: {path: [[1, 0, 0]]}", "two different points"},
    };
    for (const auto& [component, fault] : cases) {
        // Knot refers to itself in every case, yet the world is built outside the checked call:
        // the fault arises only for the clip that uses the pose.
        FigureWorld world{"AnimationPose: {Knot: Knot}"};
        const auto load = [&] { world.SpawnFigure("{" + component + "}"); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(fault)));
    }
}

TEST(HeadLook, TurnsWithinItsLimitsAndEasesBackOnceDisabled) {
    FigureWorld world{""};
    HeadLookAt& look = world.SpawnFigure("{HeadLookAt: {head: Head}}").Require<HeadLookAt>();
    Transform& target = world.Spawn("[{name: Target, position: [3, 1, 3]}]").GetTransform();
    look.SetTarget(target);
    world.Run(2);
    // The head is at (0, 2, 0), so the target at (3, 1, 3) lies in the direction (3, -1, 3).
    EXPECT_THAT(world.Bone("Head").Forward(), IsNear(Normalized(Vec3{3, -1, 3})));
    // This target is behind the figure, about 169 degrees to the left, so the turn stops at the
    // limit of 75.
    target.SetPosition({-1, 2, -5});
    world.Run(2);
    EXPECT_THAT(world.Angles("Head"), IsNear({0, -75, 0}, kDegree));

    look.SetComponentEnabled(false);
    // A disabled component still moves the head for a while. One frame later most of the turn must
    // remain, or the head would have snapped back.
    world.Frames();
    EXPECT_LT(world.Angles("Head").y, -60);
    world.Run(2);
    EXPECT_THAT(world.Angles("Head"), IsNear(Vec3{0}));
    EXPECT_FALSE(look.IsAwake());
}

TEST(Cart, FollowsItsPathAndStopsAtItsEndOrGoesRound) {
    FigureWorld world{""};
    world.Spawn(R"(
- {name: Open, components: [{TrackCart: {path: [[0, 0, 0], [0, 0, 3], [4, 0, 3]]}}]}
- {name: Round, components: [{TrackCart: {path: [[0, 0, 0], [0, 0, 3], [4, 0, 3]], loop: true, speed: -1}}]}
)");
    world.On<TrackCart>("Open").SetSpeed(5);
    world.Run(1);
    // The path is 3 + 4 = 7 long. Five units along it are the whole first side and 2 of the
    // second; ten would pass the end, so the cart stays there.
    EXPECT_THAT(world.Bone("Open").Position(), IsNear({2, 0, 3}));
    EXPECT_THAT(world.Bone("Open").Forward(), IsNear(kRight));
    // The loop adds a closing side of length 5 from (4, 0, 3) to the start. One unit backwards
    // from the start lies a fifth of the way along it.
    EXPECT_THAT(world.Bone("Round").Position(), IsNear({0.8f, 0, 0.6f}));
    world.Run(1);
    EXPECT_THAT(world.Bone("Open").Position(), IsNear({4, 0, 3}));
}

}  // namespace
}  // namespace vorn
