/*
 * Plays cutscenes through ICutsceneManager and checks what they do to the game around them: clock,
 * player, HUD, environment, enemies and level objects. Most scenes place a cutscene named Talk,
 * whose timeline sends signals for subtitles, events and objects at fixed times. PlayCutscene
 * returns a task; the tests run the world to a chosen moment, look, and then finish, skip, stop or
 * cancel the playback. ExpectGameIsBack is the common check that nothing stays hidden or frozen
 * afterwards.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/environment.h"
#include "engine/timeline/timeline_player.h"
#include "game/core/interfaces/settings.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/puppet.h"
#include "game/story/story_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests choose their moments from these times: the first line appears at 0.5, the second at 2,
// subtitles end at 2.8 and the timeline at 3. Changing a time here means checking each Run that
// follows a playback of talk.
constexpr auto kDefinitions = R"(
Text: {line_one: ["¿Quién va?", x], line_two: [Nobody, x]}
Sky: {dawn: {stars: 0}}
Timeline:
  Talk:
    length: 3
    camera: {0: {from: [0, 2, -3], look: [0, 1, 0]}}
    signals:
      0: StartSubtitlesSignal
      0.5: ShowSubtitleSignal
      2: ShowSecondarySubtitleSignal
      2.8: EndSubtitlesSignal
Template:
  talk:
    template: cutscenes/cutscene
    with: {name: Talk, timeline: Talk, subtitles: [line_one], secondarySubtitles: [line_two]}
)";

class Cutscenes : public testing::Test {
protected:
    Cutscenes() {
        // Scenes name Puppet as a component, so the type has to be known before the first of them
        // is placed.
        world.Types().Add<Puppet>();
        world.StartDay();
        Settings().SetSubtitles(true);
    }

    ISettings& Settings() { return world.Resolve<ISettings>(); }
    ICutsceneManager& Manager() { return world.Resolve<ICutsceneManager>(); }
    // Plays Talk in the way most callers need. The fourth argument, true here, makes the manager
    // show the game again at the end; with false that is left to the caller.
    Task<> Play(float fadeOut = 0, CancellationToken token = {}) {
        return Manager().PlayCutscene("Talk", fadeOut, false, true, token);
    }
    bool PlayerIsActive() { return world.Player().PlayerTransform()->GetObject().IsActive(); }

    // Lists what a playback takes away and must give back. It is called after normal, skipped,
    // cancelled and failed playbacks, so a new thing hidden by cutscenes belongs here too.
    void ExpectGameIsBack() {
        EXPECT_EQ(world.GetClock().TimeScale(), 1);
        EXPECT_TRUE(PlayerIsActive());
        EXPECT_TRUE(world.Player().PlayerMovement()->CharacterController()->IsLive());
        EXPECT_TRUE(world.hud.crosshair);
        EXPECT_TRUE(world.IsActive("Hud/Markers"));
        EXPECT_FALSE(world.Controls().CutsceneView()->Visible());
    }

    StoryWorld world{kDefinitions};
};

// Runs the same test on the game's clock and on one that goes on while the game stands still.
class CutsceneClocks : public Cutscenes, public testing::WithParamInterface<bool> {};

TEST_P(CutsceneClocks, HideTheGameSpeakTheirLinesAndRestoreEverything) {
    const bool useGameTime = GetParam();
    world.Place(fmt::format(R"(
- {{name: Enemy, components: [Puppet]}}
- name: Talk
  template: talk
  components: [Cutscene: {{useGameTime: {}, restartEnemiesAfterCutscene: true, skyboxMaterial: dawn, skyboxColor: "#ff0000"}}]
)",
                            useGameTime));
    auto& environment = world.Get<Environment>();
    // The level's own colour is kept for the comparison at the end, and fog is switched on so that
    // the test can see it go off and come back.
    const Color levelAmbient = environment.AmbientSkyColor();
    Settings().SetDarker(true);
    environment.SetFogOn(true);

    const Task<> playing = Play();
    world.Run(1);
    // With useGameTime false the game's time scale is 0 during the playback, and the timeline
    // still has to advance.
    EXPECT_EQ(world.GetClock().TimeScale(), useGameTime ? 1 : 0);
    EXPECT_FALSE(PlayerIsActive());
    EXPECT_FALSE(world.hud.crosshair);
    EXPECT_FALSE(environment.IsFogOn());
    EXPECT_EQ(environment.GetSky()->AssetName(), "dawn");
    EXPECT_THAT(world.hud.subtitle.messages, ElementsAre("¿Quién va?"));
    EXPECT_FLOAT_EQ(world.hud.subtitle.duration, 1.5f) << "ten characters in twelve bytes";
    // This brings the time to 2.9. The first line began at 0.5 and lasts 1.5, so it ended at 2,
    // and the cutscene itself has 0.1 left.
    world.Run(1.9);
    EXPECT_THAT(world.hud.secondarySubtitle.messages, ElementsAre("Nobody"));
    EXPECT_FALSE(world.hud.subtitle.Visible());
    EXPECT_TRUE(world.IsActive("Talk"));

    world.Finish(playing, 1);
    ExpectGameIsBack();
    EXPECT_FALSE(world.IsActive("Talk"));
    EXPECT_TRUE(environment.IsFogOn());
    // The level had no sky of its own, so restoring it means going back to none.
    EXPECT_FALSE(environment.GetSky());
    EXPECT_EQ(environment.AmbientSkyColor(), levelAmbient);
    // Enemies are hidden during the cutscene; restartEnemiesAfterCutscene makes them come back
    // anew.
    EXPECT_THAT(world.On<Puppet>("Enemy").calls, ElementsAre("hide", "show anew"));
}

INSTANTIATE_TEST_SUITE_P(, CutsceneClocks, testing::Bool());

TEST_F(Cutscenes, TheSkipButtonEndsTimelineAndSubtitles) {
    world.Place("- {name: Talk, template: talk, components: [Cutscene: {useGameTime: false}]}");
    const Task<> playing = Manager().PlayCutscene("Talk", 0, true, true, {});
    // At 0.8 the first line is on screen and the second, due at 2, is not.
    world.Run(0.8);
    ASSERT_TRUE(world.hud.subtitle.Visible());

    world.Click("SkipButton");
    // Checked before any more time passes: the click itself has to take the line away.
    EXPECT_FALSE(world.hud.subtitle.Visible());
    world.Finish(playing, 0.5);
    ExpectGameIsBack();
    // Three more seconds go past the moment of the second line. A timeline that was only hidden
    // would still send its signal.
    world.Run(3);
    EXPECT_THAT(world.hud.secondarySubtitle.messages, IsEmpty());
}

TEST_F(Cutscenes, AFadeOutEndsTheWaitEarlyAndLeavesTheTimelineRunningUntilItIsStopped) {
    world.Place("- {name: Talk, template: talk}");
    world.hud.transition.Show(CancellationToken{});
    // A fade-out of 2 on a timeline of 3 ends the wait at about 1, hence the limit of 1.1. The
    // timeline is still playing when the task is done.
    world.Finish(Manager().PlayCutscene("Talk", 2, true, false, {}), 1.1);
    EXPECT_FALSE(world.hud.transition.Visible());
    EXPECT_TRUE(world.On<TimelinePlayer>("Talk").IsPlaying());
    EXPECT_FALSE(PlayerIsActive()) << "the caller shows the game";

    Manager().StopCutscenes();
    EXPECT_FALSE(world.IsActive("Talk"));
    // The task has succeeded by the time PlayCutscene returns, because 3 minus 5 leaves nothing to
    // wait for.
    EXPECT_TRUE(Manager().PlayCutscene("Talk", 5, false, false, {}).Succeeded()) << "shorter than its fade-out";
    EXPECT_TRUE(Manager().PlayCutscene("Unknown", 0, false, false, {}).Succeeded());
    // The unknown name was asked for last, but it does not replace the name of the last one
    // played.
    EXPECT_EQ(Manager().LastCutscenePlayedName(), "Talk");
}

TEST_F(Cutscenes, TheGameComesBackHoweverAPlaybackEnds) {
    world.Place("- {name: Talk, template: talk, components: [Cutscene: {useGameTime: false}]}");

    const CancellationSource day;
    Task<> playing = Play(0, day.Token());
    // Cancelled before any time has run, so the cleanup must work for a playback that has hardly
    // begun.
    day.Cancel();
    world.Finish(playing, 0.5);
    ExpectGameIsBack();

    playing = Play();
    Manager().StopCutscene("Talk");
    world.Finish(playing, 0.5);
    ExpectGameIsBack();

    ICutscene& talk = world.On<ICutscene>("Talk");
    // One listener at a time throws, at the manager's beginning, the cutscene's beginning and the
    // manager's end. The connection lives for one round, so the next event is tested without the
    // earlier fault.
    for (Event<>* event : {&Manager().OnCutsceneBegin, &talk.OnCutsceneBegin, &Manager().OnCutsceneEnd}) {
        const Connection faulty = event->Connect(nullptr, [] { throw std::runtime_error("broken"); });
        // The error has to reach whoever waits for the task, but only after the game has been
        // restored.
        EXPECT_THROW(world.Finish(Play()), std::runtime_error);
        ExpectGameIsBack();
        EXPECT_FALSE(talk.IsPlaying());
    }

    playing = Play();
    // The cutscene's object disappears in the middle of the playback. The task must then end as
    // cancelled instead of waiting forever.
    world.Object("Talk").Destroy();
    world.Run(0.5);
    EXPECT_TRUE(playing.WasCancelled());
    ExpectGameIsBack();
}

TEST_F(Cutscenes, ADeadEnemyBringsTheAlternative) {
    world.Place(R"(
- {name: Quick, components: [Puppet]}
- {name: Dead, components: [Puppet]}
- {name: Alone, template: cutscenes/cutscene, with: {name: Alone, timeline: {length: 5}}}
- name: Talk
  template: talk
  components: [AlternativeCutsceneEnemiesAliveCondition: {alternativeCutscene: Alone, enemiesToBeAlive: [Quick, Dead]}]
)");
    // Both enemies are alive in this first playback, so the condition leaves Talk in place.
    world.Finish(Play());
    EXPECT_EQ(Manager().LastCutscenePlayedName(), "Talk");

    world.On<Puppet>("Dead").SetIsAlive(false);
    const Task<> playing = Play();
    // One dead enemy of the two is enough: Alone is shown and Talk stays hidden.
    EXPECT_FALSE(world.IsActive("Talk"));
    EXPECT_TRUE(world.IsActive("Alone"));
    world.Finish(playing, 1.5);
}

TEST_F(Cutscenes, SubtitlesFollowTheSettingAndSurviveStraySignals) {
    // All four signals fire at time 0 in the listed order. The first show comes before the start,
    // and the last comes after the only line has been used; just the middle one can show a text.
    world.Place(R"(
- template: cutscenes/cutscene
  with:
    name: Talk
    subtitles: [line_two]
    timeline:
      length: 1
      signals: {0: [ShowSubtitleSignal, StartSubtitlesSignal, ShowSubtitleSignal, ShowSubtitleSignal]}
)");
    Settings().SetSubtitles(false);
    world.Finish(Play());
    EXPECT_THAT(world.hud.subtitle.messages, IsEmpty());

    Settings().SetSubtitles(true);
    world.Finish(Play());
    EXPECT_THAT(world.hud.subtitle.messages, ElementsAre("Nobody"));
    // Two errors are expected for both playbacks together, one for each stray signal.
    EXPECT_EQ(world.TakeErrors("a subtitle was asked for"), 2);
}

TEST_F(Cutscenes, SignalsCarryTextsAndObjects) {
    world.Place(R"(
- {name: Yard, children: [{name: Lamp, active: false}]}
- template: cutscenes/cutscene
  with:
    name: Talk
    timeline:
      length: 2
      signals:
        0: [{ToggleEventSignal: Storm}, {FailEventSignal: Calm}, {ActivateSignal: Lamp}]
        1: [{ToggleEventSignal: Storm}, {ActivateSignal: {object: Lamp}}]
)");
    world.Events().Achieve("Calm");
    // The returned task is dropped at once. The checks at 0.5 and 1.5 rely on the playback going
    // on without it.
    Play();
    world.Run(0.5);
    EXPECT_TRUE(world.Events().IsAchieved("Storm"));
    EXPECT_FALSE(world.Events().IsAchieved("Calm"));
    EXPECT_FALSE(world.IsActive("Yard/Lamp")) << "a text is no object";
    world.Run(1);
    // Storm is toggled twice: achieved at time 0 and failed again at 1.
    EXPECT_FALSE(world.Events().IsAchieved("Storm"));
    EXPECT_TRUE(world.IsActive("Yard/Lamp"));
}

TEST_F(Cutscenes, ReactionsChangeTheLevelAtTheBeginning) {
    // Each reaction listens for a cutscene by name. Inert names another one and Stays has its
    // switch-off disabled, so both show that Curtain does not vanish by accident.
    world.Place(R"(
- {name: Talk, template: talk}
- {name: Curtain, components: [ActiveObjectOnBeginCutscene: {cutsceneName: Talk}]}
- {name: Stays, components: [ActiveObjectOnBeginCutscene: {cutsceneName: Talk, unactiveIfActived: false}]}
- {name: Inert, components: [ActiveObjectOnBeginCutscene: {cutsceneName: Unknown}]}
- {name: Ghost, active: false}
- template: services/audio_zones
- {name: Shore, components: [AudioZone: {ambientSound: AmbienceShore}]}
- {name: Shelf, children: [{name: Jar, children: [{name: Lid}]}]}
- {name: Rock, position: [9, 3, 0], components: [BoxCollider, RigidBody: {kinematic: true}]}
- {name: Mark, position: [4, 0.9, 5], rotation: [0, 90, 0]}
- name: Gate
  components: [InteractableOpenClose: {doorTransform: ., isOpen: true}, CloseOnBeginCutscene: {cutsceneName: Talk}]
- components:
    - ActiveOtherObjectsOnBeginCutscene: {cutsceneName: Talk, objectsToActive: [Ghost]}
    - ChangeLayerOfObjectOnBeginCutscene: {cutsceneName: Talk, objectToChangeLayer: Shelf, changeLayerName: Items}
    - PlayAmbienceSoundOnBeginCutscene: {cutsceneName: Talk, audioZone: Shore}
    - EnableRigidbodyOnBeginCutscene: {cutsceneName: Talk, rb: Rock}
    - MovePlayerToTransformOnBeginCutscene: {cutsceneName: Talk, targetTransform: Mark}
)");
    const Task<> playing = Play();
    // No frame has run since Play, so these reactions must happen inside the call that begins the
    // cutscene.
    EXPECT_FALSE(world.IsActive("Curtain"));
    EXPECT_TRUE(world.IsActive("Stays") && world.IsActive("Inert") && world.IsActive("Ghost"));
    // The new layer goes to the direct children only: Jar gets it, while Shelf itself and Lid, one
    // level deeper, keep theirs.
    EXPECT_EQ(world.Object("Jar").GetLayer(), world.GetProject().LayerNamed("Items"));
    EXPECT_EQ(world.Object("Shelf").GetLayer(), Layer{});
    EXPECT_EQ(world.Object("Lid").GetLayer(), Layer{});
    EXPECT_FALSE(world.On<RigidBody>("Rock").IsKinematic());
    EXPECT_FALSE(world.On<IOpenClose>("Gate").IsOpen());

    world.Finish(playing);
    world.Run(0.5);
    EXPECT_TRUE(world.Get<Audio>().IsPlaying("AmbienceShore"));
    // The player was moved at the beginning but is checked after the end, so bringing the game
    // back must not undo the move. The tolerance leaves room for settling on the ground.
    EXPECT_THAT(world.Player().PlayerMovement()->CharacterController()->GetTransform().Position(),
                IsNear({4, 0.9f, 5}, 0.2f));
    // Mark is turned by 90 degrees, and the camera has to take over that direction as well as the
    // place.
    EXPECT_NEAR(world.Player().PlayerCamera()->GetCameraRotation().y, 90, 1);
}

TEST_F(Cutscenes, ReactionsChangeTheLevelAtTheEndOfASkippedOneToo) {
    world.Place(R"(
- {name: Talk, template: talk, components: [Cutscene: {isGamePlayCutScene: false}]}
- {name: Enemy, components: [Puppet]}
- {name: Bird, components: [Animator: {graph: {parameters: {awake: false}, states: {Rest: ~}}}]}
- name: Hatch
  components: [InteractableOpenClose: {doorTransform: ., isOpen: true}, CloseOnEndCutscene: {cutsceneName: Talk}]
- {name: Attic, active: false, children: [{name: Trunk}]}
- {name: Lamp, components: [ActiveObjectOnEndCutscene: {cutsceneName: Talk}]}
- {name: Gate, components: [InteractableOpenClose: {doorTransform: .}, OpenOnEndCutscene: {cutsceneName: Talk}]}
- components:
    - AchieveCheckableEventOnEndCutscene: {cutsceneName: Talk, checkableEvent: Talked}
    - ActiveOtherObjectsOnEndCutscene: {cutsceneName: Talk, objectsToActive: [Trunk]}
    - SetBooleanAnimatorParameterOnEndCutscene: {cutsceneName: Talk, animator: Bird, parameterName: awake}
    - ShowTextOnEndCutscene: {cutsceneName: Talk, textToShow: line_two}
    - SendAnalyticEventOnEndCutscene: {cutsceneName: Talk}
    - ResetEnemyOnEndCutscene: {cutsceneName: Talk, enemyAI: Enemy, killableEnemy: Enemy}
)");
    Settings().SetDifficultyMode(DifficultyMode::Hard);
    Play();
    EXPECT_FALSE(world.Events().IsAchieved("Talked"));
    // Set after the playback has begun. The logged Lifes=2 therefore shows that the value is read
    // at the end.
    Settings().SetCurrentGameLifes(2);
    world.Controls().CutsceneView()->Skip();

    EXPECT_TRUE(world.Events().IsAchieved("Talked"));
    EXPECT_FALSE(world.IsActive("Lamp"));
    // Attic, the parent, stays inactive, so only the object's own flag can show that Trunk was
    // switched on.
    EXPECT_TRUE(world.Object("Trunk").IsSelfActive());
    EXPECT_TRUE(world.On<IOpenClose>("Gate").IsOpen());
    EXPECT_FALSE(world.On<IOpenClose>("Hatch").IsOpen());
    EXPECT_TRUE(world.On<Animator>("Bird").GetBool("awake"));
    EXPECT_THAT(world.hud.message.messages, ElementsAre("Nobody"));
    EXPECT_EQ(world.Logged("EndCutscene_Talk GameMode=Hard Lifes=2"), 1);
    EXPECT_THAT(world.On<Puppet>("Enemy").calls, ElementsAre("wake"));
    world.Run(0.3);
    // The reset has two steps: the enemy wakes in the same call that skips, and restarts within
    // the next 0.3 seconds.
    EXPECT_THAT(world.On<Puppet>("Enemy").calls, ElementsAre("wake", "restart"));

    // The event is taken back by hand, so a second achievement would be noticed.
    world.Events().Fail("Talked");
    world.Finish(Play());
    EXPECT_FALSE(world.Events().IsAchieved("Talked")) << "only the first end achieves it";
    // Lamp is switched at each end: off after the first playback and on again after the second.
    EXPECT_TRUE(world.IsActive("Lamp"));
}

TEST(CutsceneRegistry, IsRebuiltBeforeEachLoadedLevelWakes) {
    // The listener stands before the cutscene it names, so that name must already be known when
    // the listener wakes.
    StoryWorld world{R"(
Project:
  scenes: [stage]
  layers: [Default, Player, Enemies, Ragdoll, Items, CameraOverlayItems, IgnoreCharacters, Doors, Triggers, HUD, UI]
Scene:
  stage:
    - {components: [AchieveCheckableEventOnEndCutscene: {cutsceneName: Short, checkableEvent: Seen}]}
    - {components: [Atmosphere: {ambientSky: "#00ff00"}]}
    - {name: Short, template: cutscenes/cutscene, with: {name: Short, timeline: {length: 0.2}}}
)"};
    // The second round loads the same level again. A registry that still held the cutscene of the
    // first load would fail there.
    for (int run = 0; run < 2; ++run) {
        world.GetScene().RequestLoad(0);
        world.Frames(2);
        EXPECT_FALSE(world.IsActive("Short"));
        // Clears what the previous round achieved, so each round has to achieve it by its own
        // playback.
        world.Events().Fail("Seen");
        world.Finish(world.Resolve<ICutsceneManager>().PlayCutscene("Short", 0, false, false, {}));
        EXPECT_TRUE(world.Events().IsAchieved("Seen"));
        EXPECT_EQ(world.Get<Environment>().AmbientSkyColor(), Color(0, 1, 0, 1));
    }
}

}  // namespace
}  // namespace vorn
