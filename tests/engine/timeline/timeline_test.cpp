/*
 * Plays timelines on a small stage and checks markers, sounds, camera shots, clips, loops and
 * faults. Stage() spawns the template of the same name with a player whose timeline is written in
 * the test. The tests then either let time run after Play() or jump to a moment with Show().
 * Prompter records method calls and signals as notes, and TakeNotes() returns and clears them. The
 * stage stands at x = 10, so positions written in a timeline appear shifted by 10 in the world.
 */
#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/timeline_types.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes what a timeline calls, and the values of the signal "Cue".
class Prompter final : public Component, public virtual ISignalListener {
public:
    // Makes the private Note() callable from content, which is how calls, reactions and clip
    // events reach the list.
    static void Describe(Schema<Prompter>& schema) { schema.Method("Note", &Prompter::Note); }

    bool ListensTo(const Signal& signal) const override { return signal.AssetName() == "Cue"; }
    void OnNotify(TimelinePlayer& /*origin*/, const SignalMarker& marker) override {
        if (marker.text) Note("text " + *marker.text);
        if (marker.object) Note("object " + (*marker.object)->Name());
    }

    std::vector<std::string> notes;

private:
    void Note(const std::string& note) { notes.push_back(note); }
};

class Timelines : public testing::Test {
protected:
    Timelines() {
        RegisterAnimationTypes(world.Types());
        RegisterAudioTypes(world.Types());
        RegisterTimelineTypes(world.Types());
        world.Types().Add<Camera, Prompter>();
    }

    // `timeline` is the inside of the timeline's braces. `moreFields` is added to the player
    // itself and must begin with a comma. Faulty content makes the spawn throw.
    TimelinePlayer& Stage(const std::string& timeline, const std::string& moreFields = "") {
        const std::string player = "TimelinePlayer: {timeline: {" + timeline + "}" + moreFields + "}";
        return world.Spawn("[{name: Stage, template: stage, components: [{" + player + "}]}]")
            .Require<TimelinePlayer>();
    }

    Transform& Of(std::string_view name) { return world.Object(name).GetTransform(); }
    std::vector<std::string> TakeNotes(std::string_view name = "Stage") {
        return std::exchange(world.On<Prompter>(name).notes, {});
    }
    // The stage's Lens is there from the start but counts as the main camera only while a timeline
    // uses it.
    bool IsFilming() { return static_cast<bool>(world.Get<Graphics>().MainCamera()); }

    TestWorld world{R"(
SoundGroup:
  Rattle: {sound: doors/unlock, loop: true}
AnimationClip:
  Walk: {length: 1, loop: true, base: {Head.y: 1}, events: {0.5: {Note: step}}}
  Bow: {keys: {0: {Head.y: -1}, 1: {Head.y: -1}}, events: {0: {Note: bow}}}
Template:
  stage:
    position: [10, 0, 0]
    components:
      - Prompter
      - SignalReceiver:
          reactions:
            Begin: [{method: Note, argument: one}, {method: Note, argument: two}]
            Cut: Stop
    children:
      - {name: Lens, components: [Camera]}
      - {name: Lamp}
      - {name: Actor, components: [Prompter], children: [{name: Head}]}
)"};
};

TEST_F(Timelines, MarkersFireOnceAndInOrderHoweverLongTheFrames) {
    TimelinePlayer& player = Stage(R"(length: 0.5,
        signals: {0.2: [{Cue: hello}, {Cue: {object: Lamp}}], 0: Begin},
        calls: {0.1: {method: Note, argument: early}, 0.5: {method: Note, argument: last}})");
    world.Frames(5);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // At 4 frames per second one frame covers 0.25 seconds and so the markers at 0, 0.1 and 0.2
    // together. They must still fire by time across both tracks, not in the order written. The
    // second round also shows that a finished player can start again.
    for (const double framesPerSecond : {60, 4}) {
        world.SetFrameRate(framesPerSecond);
        player.Play();
        world.Run(2);
        // Begin at 0 gives two notes through its reactions, and the marker at the very end still
        // fires.
        EXPECT_THAT(TakeNotes(), ElementsAre("one", "two", "early", "text hello", "object Lamp", "last"));
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_FALSE(player.IsAwake());
    }
}

TEST_F(Timelines, AStopFromAMarkerEndsItsSoundsAndLetsNothingFollow) {
    // Cut calls Stop through the receiver. Begin stands behind it at the same moment and once more
    // at 1.5, and neither may fire. Rattle loops, so it falls silent only if the stop ends it.
    Stage("length: 2, sounds: {0: {sound: Rattle, at: Actor}}, signals: {1: [Cut, Begin], 1.5: Begin}").Play();
    world.Run(0.5);
    const std::vector<SoundVoice> voices = world.Get<Audio>().Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].Position(), Vec3(10, 0, 0));
    world.Run(2);
    EXPECT_FALSE(voices[0].IsPlaying());
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Timelines, OnlyAnUnscaledTimelineRunsInAPause) {
    TimelinePlayer& player = Stage("length: 2, move: {Actor: {0: [0, 0, 0], 2: [0, 0, 4]}}");
    world.GetClock().SetTimeScale(0);
    player.Play();
    world.Run(1);
    EXPECT_EQ(player.Time(), 0);
    // Switched during the run: the paused second is not made up for, and one unscaled second moves
    // the actor half of its way, to z = 2.
    player.SetUnscaled(true);
    world.Run(1);
    EXPECT_THAT(Of("Actor").Position(), IsNear({10, 0, 2}));
}

TEST_F(Timelines, ShotsMoveFollowAndCut) {
    TimelinePlayer& player = Stage(R"(length: 6,
        move: {Actor: {0: {position: [0, 0, 0], yaw: 0}, 2: {position: [0, 0, 8], yaw: 90, ease: InQuad}}},
        camera: {0: {from: [-2, 0, 0], to: [-2, 0, 4], look: Actor, fov: 40, fovTo: 20},
                 2: {from: {at: Actor, offset: [0, 1, 1]}},
                 4: {from: [0, 0, 0], look: [-1, 1, 1], lookTo: [1, 1, 1]}})");
    EXPECT_FALSE(IsFilming());
    // Halfway through the first shot the camera is at (-2, 0, 2) on the stage and its angle
    // between 40 and 20. InQuad has taken the actor a quarter of the way, 0.5 * 0.5 of 8, also to
    // z = 2, so the view is straight along x.
    player.Show(1);
    EXPECT_TRUE(IsFilming());
    EXPECT_THAT(Of("Lens").Position(), IsNear({8, 0, 2}));
    EXPECT_THAT(Of("Lens").Forward(), IsNear(kRight));
    EXPECT_NEAR(world.First<Camera>().FieldOfView(), 30, 1e-3f);
    player.Show(3);
    // The actor now stands at z = 8 and is turned by 90 degrees, so the offset's 1 forward points
    // along x. With nothing to look at, the camera takes the actor's direction.
    EXPECT_THAT(Of("Lens").Position(), IsNear({11, 1, 8}));
    EXPECT_THAT(Of("Lens").Forward(), IsNear(kRight));
    // This shot writes no angle and gets 60, not the 20 that the shot before it ended on.
    EXPECT_EQ(world.First<Camera>().FieldOfView(), 60);
    player.Show(5);
    // Halfway between the two targets the camera looks at (0, 1, 1), upwards but without tilting
    // sideways.
    EXPECT_THAT(Of("Lens").Right(), IsNear(kRight));
}

TEST_F(Timelines, TheCameraIsHeldUntilThePlayerIsDisabled) {
    TimelinePlayer& player = Stage("length: 1, camera: {0: {from: Lamp}}", ", playWhileEnabled: true");
    world.Run(2);
    // The timeline of 1 second is long over, but unless told otherwise it keeps the camera.
    EXPECT_TRUE(IsFilming());
    player.SetComponentEnabled(false);
    EXPECT_FALSE(IsFilming());
    player.SetComponentEnabled(true);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Timelines, OrItIsReleasedAtTheEnd) {
    Stage("length: 1, end: Release, camera: {0: {from: Lamp}}").Play();
    EXPECT_TRUE(IsFilming());
    world.Run(1.1);
    EXPECT_FALSE(IsFilming());
}

TEST_F(Timelines, ClipsFadeIntoEachOtherAndCallTheirEvents) {
    Stage("length: 5, clips: {Actor: {0: Walk, 2: {clip: Bow, fade: 1}, 4: ~}}").Play();
    world.Run(2.5);
    // Walk calls its event at 0.5 and 1.5. From 2 on it is fading out and calls nothing more, so
    // there is no step at 2.5.
    EXPECT_THAT(TakeNotes("Actor"), ElementsAre("step", "step", "bow"));
    // Half of the fade is done: half of 1 and half of -1 make 0.
    EXPECT_NEAR(Of("Head").Position().y, 0, 1e-3f);
    EXPECT_EQ(CountAllocations([&] { world.Run(1); }), 0);
    EXPECT_NEAR(Of("Head").Position().y, -1, 1e-3f);
    world.Run(2);
    // The empty entry at 4 ends the clip, and the head goes back to its own place.
    EXPECT_EQ(Of("Head").Position().y, 0);
    EXPECT_THAT(TakeNotes("Actor"), IsEmpty());
}

TEST_F(Timelines, ALoopSwitchesObjectsAndFiresMarkersInEveryPass) {
    Stage("length: 1, end: Loop, active: {Lamp: {0.5: true}}, signals: {0: {Cue: again}}").Play();
    // Samples at 0.25, 0.75, 1.25 and 1.75. The lamp lights at 0.5 in each pass and must be dark
    // again when the next one begins.
    for (const bool lit : {false, true, false, true}) {
        world.Run(0.25);
        EXPECT_EQ(world.Object("Lamp").IsActive(), lit);
        world.Run(0.25);
    }
    world.Run(0.25);
    // At 2.25 seconds the passes begun at 0, 1 and 2 have each fired the marker.
    EXPECT_EQ(TakeNotes().size(), 3u);
}

TEST_F(Timelines, ItPlaysOnWhenItsObjectsAreDestroyed) {
    // Every track names the actor, and the sound and the switch come due only after it is gone.
    TimelinePlayer& player = Stage(R"(length: 1, camera: {0: {from: Lamp, look: Actor}}, clips: {Actor: {0: Walk}},
        move: {Actor: {0: [0, 0, 1]}}, active: {Actor: {0.8: false}}, sounds: {0.5: {sound: Rattle, at: Actor}})");
    player.Play();
    world.Object("Actor").Destroy();
    world.Run(1.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Timelines, FaultsOfContentAreReportedAtLoad) {
    const std::pair<std::string, std::string> cases[] = {
        {"signals: {0: Begn}", "listens to 'Begn'"},
        {"signals: {3: Begin}", "beyond the timeline's length"},
        {"calls: {0: Dance}", "has a method 'Dance'"},
        {"sounds: {0: Thunder}", "SoundGroup"},
        {"move: {Ghost: {0: [0, 0, 0]}}", "Ghost"},
        {"clips: {Lamp: {0: Walk}}", "has no bone 'Head'"},
        {"camera: {0: {look: Actor}}", "needs the field 'from'"},
    };
    for (const auto& [track, fault] : cases) {
        // The length of 1 is put before every track, which is what places the signal at 3 beyond
        // the end.
        EXPECT_THAT([&] { Stage("length: 1, " + track); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace vorn
