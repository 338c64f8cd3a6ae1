/*
 * Plays sounds through the audio provider, through scripts on scene objects and through audio
 * zones, then reads the outcome from the voices of Audio. The Sound fixture holds both ends:
 * requests go into provider, and Playing lists the groups that audio has voices for. Checks on
 * that list compare all of it in order, so an extra sound fails them just like a missing one.
 * AudioZones adds a zone controller, which reacts when the test raises the detector's event.
 */
#include "engine/scene/method_call.h"
#include "engine/ui/controls.h"
#include "game/core/interfaces/run.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/services/audio/audio_result.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/audio_zones.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public GameTest {
protected:
    /// The groups that are playing, oldest first.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const SoundVoice& voice : audio.Voices()) names.emplace_back(voice.GroupName());
        return names;
    }

    /// What a call of that method by a clip makes heard.
    std::vector<std::string> HeardAt(SceneObject& object, std::string_view method, const Node& argument = {}) {
        // Earlier voices are stopped first, so the list holds only what this one call started. The
        // count of 1 makes a misspelt method fail here instead of passing as silence.
        provider.StopAll();
        EXPECT_EQ(CallMethod(object, method, argument), 1);
        return Playing();
    }

    Audio& audio = world.Get<Audio>();
    IAudioProvider& provider = world.Resolve<IAudioProvider>();
};

TEST_F(Sound, OnlyAKnownNameHasAResult) {
    EXPECT_EQ(provider.PlaySound(""), nullptr);
    EXPECT_EQ(world.Logged("no sound group"), 0);
    EXPECT_EQ(provider.PlaySound("Nothing"), nullptr);
    const AudioResult result = provider.Play3DSoundAtPosition("Slap", {1, 0, 0}, 0.5f);
    EXPECT_THAT(*result->Source().Position(), IsNear({1, 0, 0}));
    EXPECT_FLOAT_EQ(result->Source().Loudness(), 0.5f);
}

TEST_F(Sound, APauseHoldsEveryBusOfTheBankButTheMenusAndLeavesNothingDeadBehind) {
    // One voice of each group in the bank is started, so a group added later is covered without a
    // change here.
    for (const auto& group : world.Assets().All<SoundGroup>()) provider.PlaySound(group->AssetName());
    world.Resolve<IMusicController>().StartPlaylist("Menu");
    provider.PauseSound();
    for (const SoundVoice& voice : audio.Voices()) {
        // Held voices stay in the list with a loudness of 0, so the loop meets the paused and the
        // audible ones alike.
        const bool isMenuSound = world.Assets().Find<SoundGroup>(voice.GroupName())->bus == "Menu";
        EXPECT_EQ(voice.Loudness() > 0, isMenuSound) << voice.GroupName();
    }
    EXPECT_GT(audio.Music().Loudness(), 0);

    // Leaving through the pause menu never resumes the buses.
    provider.StopAll();
    EXPECT_GT(provider.PlaySound("Slap")->Source().Loudness(), 0);
}

TEST_F(Sound, AStepSoundsLikeTheLastFloorFound) {
    // The keeper starts above Tiles and is then moved along x: 2 is over Grating, 4 lies between
    // two floors, 6 is over Grass.
    SceneObject& keeper = world.Spawn(R"(
- {name: Keeper, components: [GroundDetector]}
- {name: Tiles, tag: TileSurface, position: [0, -0.5, 0], components: [BoxCollider]}
- {name: Grating, tag: MetallicSurface, position: [2, -0.5, 0], components: [BoxCollider]}
- {name: Grass, position: [6, -0.5, 0], components: [BoxCollider]}
)");
    EXPECT_THAT(HeardAt(keeper, "OnStep"), ElementsAre("VornTileStep"));
    keeper.GetTransform().SetPosition({2, -0.01f, 0});
    EXPECT_THAT(HeardAt(keeper, "OnCrawlStep"), ElementsAre("VornMetalCrawl"));
    // No floor is centred here, so the metal found at x = 2 still decides the step.
    keeper.GetTransform().SetPosition({4, 0, 0});
    EXPECT_THAT(HeardAt(keeper, "OnStep"), ElementsAre("VornMetalStep"));
    // Grass has no surface tag. It replaces the metal all the same: a step is silent and a crawl
    // uses the normal sound.
    keeper.GetTransform().SetPosition({6, 0, 0});
    EXPECT_THAT(HeardAt(keeper, "OnStep"), IsEmpty());
    EXPECT_THAT(HeardAt(keeper, "OnCrawlStep"), ElementsAre("VornNormalCrawl"));
}

TEST_F(Sound, AnEventsReceiverPlacesItsStepsButNotAlwaysItsNamedSounds) {
    SceneObject& bird = world.Spawn(R"(
- {name: Bird, components: [SoundEventsReceiver: {playSound: true, stepSound: ChickenStep, playIn3D: false}]}
- {name: Mute, components: [SoundEventsReceiver: {stepSound: ChickenStep}]}
)");
    ASSERT_THAT(HeardAt(bird, "OnCrawlStep"), ElementsAre("ChickenStep"));
    // The step has a position although playIn3D is false; the flag only takes the position away
    // from the sound that is played by name.
    EXPECT_TRUE(audio.Voices()[0].Position());
    ASSERT_THAT(HeardAt(bird, "PlaySound", Node::Scalar("Slap")), ElementsAre("Slap"));
    EXPECT_FALSE(audio.Voices()[0].Position());
    // Mute does not set playSound, and its step stays silent although it names a sound.
    EXPECT_THAT(HeardAt(world.Object("Mute"), "OnStep"), IsEmpty());
}

TEST_F(Sound, OneScriptPlaysAtEveryEnableAndTheOtherOnlyAtTheFirst) {
    SceneObject& pump = world.Spawn(R"(
- {name: Pump, template: kit/sound_loop, components: [PlaySoundOnEnable: {soundName: Bell, justOneTime: false}]}
)");
    world.Frames();
    EXPECT_THAT(Playing(), ElementsAre("DripLoop", "Bell"));
    pump.SetActive(false);
    // No frame runs between the switch-off and this check, so both sounds have to stop within
    // SetActive itself.
    EXPECT_THAT(Playing(), IsEmpty());
    pump.SetActive(true);
    world.Frames();
    // The second enable brings back DripLoop from the template, but not Bell.
    EXPECT_THAT(Playing(), ElementsAre("DripLoop"));
}

TEST_F(Sound, ControlsSoundOnAClickAndOnATick) {
    world.Spawn(R"(
- components: [Canvas]
  children:
    - {name: Start, components: [Button, PlaySoundOnClick: {audioName: MenuClick}]}
    - {name: Darker, components: [Toggle, PlaySoundOnClickCheckbox: {audioName: MenuTick}]}
)");
    world.On<Button>("Start").Click();
    world.On<Toggle>("Darker").SetOn(true);
    // Two changes of the toggle leave a single MenuTick in the list.
    world.On<Toggle>("Darker").SetOn(false);
    EXPECT_THAT(Playing(), ElementsAre("MenuClick", "MenuTick"));
}

TEST_F(Sound, TriggersAnswerTheirTagByTheirChance) {
    // The visitor stands in both triggers from the start. Gull has probability 0 and must stay
    // silent, while 2 is above any possible chance, so Bell is certain. Slap waits for the tag
    // Body and the visitor is tagged Player.
    world.Spawn(R"(
- {template: kit/chance_sound, position: [20, 0, 0], with: {sound: Gull, probability: 0}}
- template: kit/chance_sound
  position: [20, 0, 0]
  with: {sound: Bell, probability: 2}
  components:
    - PlaySoundWithProbabilityOnTriggerEnter: {optionalTransformToPlaySound: Belfry}
    - PlaySoundOnTriggerEnter: {otherTag: Body, audioName: Slap}
- {name: Belfry, position: [0, 9, 0]}
- {name: Visitor, position: [20, 0, 0], tag: Player, layer: Player, components: [CharacterController]}
)");
    world.Frames(3);
    ASSERT_THAT(Playing(), ElementsAre("Bell"));
    // The voice is at Belfry, not at the trigger's own place, (20, 0, 0).
    EXPECT_THAT(*audio.Voices()[0].Position(), IsNear({0, 9, 0}));
}

// This provider finds a sound by the name of a child object, not by its group: Ding is found and
// plays the group Bell, while asking for Bell itself gives null.
TEST_F(Sound, ThePlainProviderPlaysItsChildren) {
    auto& plain =
        world
            .Spawn(
                "- {components: [AudioProvider], children: [{name: Ding, components: [AudioSource: {sound: Bell}]}]}")
            .Require<IAudioProvider>();
    EXPECT_EQ(plain.PlaySound("Bell"), nullptr);
    EXPECT_EQ(plain.PlaySound("Ding")->Source().GroupName(), "Bell");
    EXPECT_THROW(plain.StopAll(), std::logic_error);
}

/// Detects nothing by itself: the test says which zone is entered.
class StillDetector final : public IZoneDetector {
    Ref<ZoneTrigger> PreviousZone() const override { return {}; }
    Ref<ZoneTrigger> CurrentZone() const override { return {}; }
    Ref<IAIZoneLimits> ZoneLimits() const override { return {}; }
    void ForceZone(const Ref<ZoneTrigger>&) override {}
};

class AudioZones : public Sound {
protected:
    AudioZones() {
        world.Spawn(R"(
- template: services/audio_zones
- {name: Hall, template: kit/audio_zone}
- {name: Kitchen, template: kit/audio_zone}
- {name: Yard, template: kit/audio_zone, with: {sound: AmbienceShore}}
- {name: Void, template: kit/audio_zone, with: {sound: ""}}
)");
        // The controller has to be given the detector before the first Enter, since the zones are
        // announced through that detector's event.
        world.First<IAudioZonesController>().OnStartGame(detector);
    }

    void Enter(std::string_view zone) { detector.OnEnterAudioZone.Raise(world.On<IAudioZone>(zone), {}); }

    StillDetector detector;
};

TEST_F(AudioZones, AnotherSoundFadesTheOldOneOutAlsoWhenThePlayerTurnsBack) {
    Enter("Hall");
    Enter("Kitchen");
    // Hall and Kitchen have the same ambience, so the move between them leaves one voice and
    // starts no second one.
    ASSERT_THAT(Playing(), ElementsAre("AmbienceHouse"));
    const SoundVoice first = audio.Voices()[0];
    const float full = first.Loudness();
    Enter("Yard");
    world.Run(0.6);
    // Halfway through the fade: after 0.6 seconds the old voice has half of its full loudness.
    EXPECT_NEAR(first.Loudness(), full / 2, 0.01);
    Enter("Hall");
    world.Run(2);
    EXPECT_THAT(Playing(), ElementsAre("AmbienceHouse"));
    // Turning back does not revive the fading voice. It runs out, and the AmbienceHouse that is
    // heard now is a new voice.
    EXPECT_FALSE(first.IsPlaying());

    Enter("Void");
    world.Run(2);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioZones, TheAmbienceComesBackAfterADeathButNotAfterTheRun) {
    Enter("Hall");
    // The ambience is cut off from outside, without the zone controller. Entering the same zone
    // again must still start it, so remembering the last sound's name is not enough.
    provider.StopAll();
    Enter("Hall");
    EXPECT_THAT(Playing(), ElementsAre("AmbienceHouse"));

    // Once the run has ended, entering a zone starts nothing, not even one with a different sound.
    world.Resolve<IGameRestarter>().EndGame();
    provider.StopAll();
    Enter("Yard");
    EXPECT_THAT(Playing(), IsEmpty());
}

}  // namespace
}  // namespace vorn
