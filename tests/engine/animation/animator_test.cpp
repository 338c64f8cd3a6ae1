/*
 * Drives one animator graph through its parameters, cross-fades and direct plays, and reads the
 * outcome from the height of the hips, the name of the current state and the event calls noted by
 * Footfalls. The clips hold the hips at different heights, so a blended height shows how much each
 * clip contributes. Changes to a parameter or state are followed by frames, because the animator
 * acts on them when the world advances.
 */
#include "engine/animation/animator.h"

#include "figure_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class Animating : public testing::Test {
protected:
    // The hips rest at a height of 1, so this is their offset from rest, the same measure the
    // clips use.
    float HipsHeight() { return world.Bone("Hips").LocalPosition().y - 1; }
    std::string_view State() const { return animator.CurrentState().name; }

    // Walk comes first and is the state the graph starts in. With both speeds at 0 it shows Stand,
    // at height 0. Squat is listed under clips, which lets it be played by its own name without a
    // state.
    FigureWorld world{R"(
AnimationClip:
  Stand: {keys: {0: {Hips.y: 0}}}
  Slouch: {keys: {0: {Hips.y: -0.2}}}
  Walk: {length: 1, loop: true, base: {Hips.y: 1}, events: {0.5: OnStep}}
  Run: {length: 0.5, loop: true, base: {Hips.y: 3}, events: {0.25: OnStep}}
  Squat: {length: 2, base: {Hips.y: -1}}
  Strike: {keys: {0: rest, 1: {Head: 40}}, events: {0: {Say: raise}, 1: {Say: hit}}}
  Rungs: {length: 1, loop: true, events: {0.25: {Say: low}, 0.75: {Say: high}}}
AnimatorOverrides:
  tired: {Stand: Slouch}
AnimatorGraph:
  enemy:
    parameters: {walkSpeed: 0, idleState: 0, crouch: false, isAlive: true, direction: 1}
    states:
      Walk: {blend: walkSpeed, clips: {0: {blend: idleState, clips: [Stand, Slouch]}, 1: Walk, 3: Run}}
      Crouch: Squat
      Attack: {clip: Strike, then: Walk}
      Climb: {clip: Rungs, speedBy: direction}
      Dead: ~
    clips: [Squat]
    transitions:
      - {to: Dead, when: not isAlive, fade: 0}
      - {from: [Walk, Dead], to: Crouch, when: crouch and walkSpeed < 2}
      - {from: clips, to: Walk, when: walkSpeed > 0.1, after: 1}
)"};
    // Both references are taken from world, so world has to be declared above them.
    Animator& animator = world.SpawnFigure("{Animator: {graph: enemy}}").Require<Animator>();
    Footfalls& heard = world.First<Footfalls>();
};

TEST_F(Animating, BlendsAlongItsParametersAndStepsOnceAStrideWithoutAllocating) {
    animator.SetFloat("idleState", 1);
    animator.SetFloat("walkSpeed", 0.5f);
    world.Frames();
    // An idleState of 1 picks Slouch at -0.2, and a walkSpeed of 0.5 lies halfway from there to
    // Walk at 1: (-0.2 + 1) / 2 = 0.4.
    EXPECT_NEAR(HipsHeight(), 0.4f, 1e-4f);

    animator.SetFloat("walkSpeed", 2);
    // Walk and Run each call OnStep halfway through. Alone they would give two and four steps in
    // two seconds; blended evenly they give three, not the six of both added up.
    const auto walkAndFade = [&] {
        world.Run(2);
        EXPECT_EQ(heard.steps, 3);
        animator.CrossFade("Walk", 0.2f);
        world.Run(1);
    };
    EXPECT_EQ(CountAllocations(walkAndFade), 0);
    EXPECT_NEAR(HipsHeight(), 2, 1e-4f);
}

TEST_F(Animating, ACrossFadeTakesAFractionOfTheStateAndShowsInTheNextFrame) {
    // The fade takes a quarter of the 2 seconds of Crouch, which is 0.5 seconds. After 0.25 the
    // hips are halfway from 0 to -1.
    animator.CrossFade("Crouch", 0.25f);
    EXPECT_EQ(State(), "Walk");
    world.Run(0.25);
    EXPECT_EQ(State(), "Crouch");
    EXPECT_EQ(animator.CurrentState().length, 2);
    EXPECT_NEAR(HipsHeight(), -0.5f, 1e-3f);
    world.Run(0.25);
    EXPECT_NEAR(HipsHeight(), -1, 1e-3f);
}

TEST_F(Animating, InterruptedFadesNeverJump) {
    float last = HipsHeight();
    for (int frame = 0; frame < 240; ++frame) {
        // Asks for Crouch at frame 0, Dead at 15, Crouch at 30 and so on. A new fade has to set
        // out from the pose shown at that moment; starting from a full state could move the hips
        // by up to 1 in one frame.
        if (frame % 15 == 0) animator.CrossFade(frame % 2 == 0 ? "Crouch" : "Dead", 0.5f);
        world.Frames();
        EXPECT_NEAR(HipsHeight(), last, 0.06f) << frame;
        last = HipsHeight();
    }
}

TEST_F(Animating, TheFirstTransitionThatHoldsIsTaken) {
    animator.SetBool("crouch", true);
    animator.SetFloat("walkSpeed", 2);
    world.Frames(2);
    // A walkSpeed of 2 is not below 2, so the way to Crouch stays shut.
    EXPECT_EQ(State(), "Walk");
    animator.SetBool("isAlive", false);
    animator.SetFloat("walkSpeed", 0);
    // The conditions for Crouch hold here too, and that transition may leave Dead. The one to Dead
    // stands earlier in the list and still holds, so it keeps blocking the later one until isAlive
    // is true again.
    for (int frame = 0; frame < 3; ++frame) {
        world.Frames();
        EXPECT_EQ(State(), "Dead");
    }
    animator.SetBool("isAlive", true);
    world.Frames();
    EXPECT_EQ(State(), "Crouch");
}

TEST_F(Animating, AStatePlaysToItsEndBeforeItsFollower) {
    animator.Play("Attack");
    // Strike ends with its last key at 1 second. The event on that very end is still called before
    // Walk takes over.
    world.Run(1.5);
    EXPECT_THAT(heard.said, ElementsAre("raise", "hit"));
    EXPECT_EQ(State(), "Walk");
    EXPECT_THAT(world.Angles("Head"), IsNear(Vec3{0}));

    animator.SetFloat("walkSpeed", 1);
    animator.Play("Squat");
    // The transition's after: 1 counts in lengths of the clip, not seconds: Squat lasts 2 seconds,
    // so it is still playing at 1.9 and gone at 2.1.
    world.Run(1.9);
    EXPECT_EQ(State(), "Squat");
    world.Run(0.2);
    EXPECT_EQ(State(), "Walk");
}

TEST_F(Animating, RunsBackwardsWithANegativeSpeed) {
    animator.SetFloat("direction", -1);
    animator.Play("Climb");
    // Going back from 0 wraps round to the end of the loop, so 0.75 is passed first, after 0.25
    // seconds, then 0.25 and then 0.75 again.
    world.Run(1.5);
    EXPECT_THAT(heard.said, ElementsAre("high", "low", "high"));
}

TEST_F(Animating, SleepsWhileNothingMovesAndWakesForAnyChange) {
    world.Run(1.1);
    EXPECT_FALSE(animator.IsAwake());
    // crouch is false already, and setting an equal value does not wake the animator.
    animator.SetBool("crouch", false);
    EXPECT_FALSE(animator.IsAwake());
    animator.SetOverrides(world.Assets().Find<AnimatorOverrides>("tired"));
    world.Frames();
    EXPECT_NEAR(HipsHeight(), -0.2f, 1e-4f);
    animator.SetBool("crouch", true);
    world.Run(3);
    EXPECT_NEAR(HipsHeight(), -1, 1e-4f);
    EXPECT_FALSE(animator.IsAwake());
}

TEST_F(Animating, AnEventMayChangeTheState) {
    // The handler runs inside the event at time 0. Leaving Attack there drops the rest of its
    // clip, so "hit" is not heard.
    const Connection onSaid = heard.OnSaid.Connect(nullptr, [&] { animator.Play("Crouch"); });
    animator.Play("Attack");
    world.Run(2);
    EXPECT_THAT(heard.said, ElementsAre("raise"));
    EXPECT_NEAR(HipsHeight(), -1, 1e-4f);
}

TEST_F(Animating, DisabledItLeavesTheBonesAloneAndARebindResetsIt) {
    animator.SetFloat("walkSpeed", 1);
    world.Frames();
    animator.SetComponentEnabled(false);
    world.Bone("Hips").SetLocalPosition({0, 6, 0});
    world.Run(1);
    EXPECT_EQ(HipsHeight(), 5);
    EXPECT_EQ(heard.steps, 0);
    // Works while disabled and without a frame: the bones return to rest and the parameters to the
    // graph's values.
    animator.Rebind();
    EXPECT_EQ(HipsHeight(), 0);
    EXPECT_EQ(animator.GetFloat("walkSpeed"), 0);
}

TEST_F(Animating, KeepsItsStateWhileHiddenUnlessToldToReset) {
    SceneObject& boneless =
        world.Spawn("[{name: Ghost, components: [{Animator: {graph: enemy, partial: true, resetsWhenHidden: true}}]}]");
    for (SceneObject* object : {&animator.GetObject(), &boneless}) {
        object->Require<Animator>().SetBool("crouch", true);
        world.Frames();
        object->SetActive(false);
        object->SetActive(true);
    }
    // Had crouch stayed true, this frame would take the second animator back to Crouch. Its reset
    // therefore covers the parameters as well as the state.
    world.Frames();
    EXPECT_EQ(State(), "Crouch");
    EXPECT_EQ(boneless.Require<Animator>().CurrentState().name, "Walk");
}

TEST_F(Animating, DampsAParameterAlikeAtAnyFrameRate) {
    // One step of 0.3 seconds and ten of 0.03 have to arrive at the same value, 1 - 1/e = 0.632. A
    // name the graph does not declare is damped and kept in the same way.
    animator.SetFloat("walkSpeed", 1, 0.3f, 0.3f);
    for (int step = 0; step < 10; ++step) animator.SetFloat("undeclared", 1, 0.3f, 0.03f);
    EXPECT_NEAR(animator.GetFloat("walkSpeed"), 0.632f, 1e-3f);
    EXPECT_NEAR(animator.GetFloat("undeclared"), 0.632f, 1e-3f);
    // An unknown state is logged as an error and does not throw.
    animator.Play("Dance");
    EXPECT_EQ(world.TakeErrors("no state 'Dance'"), 1);
}

}  // namespace
}  // namespace vorn
