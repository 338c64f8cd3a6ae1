/*
 * Plays sounds from a small bank written as text and checks voices, buses, music, snapshots and
 * audio sources. One group of tests moves the world's clock and reads the state of voices and
 * music back. The loopback tests hand the audio a device they can record from, run the world frame
 * by frame and measure the signal, mostly by comparing one recording with another.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// `doors/unlock` lasts 0.9 s; `loops/water` is a steady noise.
constexpr const char* kBank = R"(
SoundGroup:
  Knock: {sound: doors/unlock, voices: 2}
  Water: {sound: loops/water, loop: true, range: [2, 20], bus: Ambience}
  DryWater: {sound: loops/water, loop: true, dry: true}
  Tick: menu/tick
Playlist:
  Menu: menu
  Chase: chase
MixerSnapshot:
  Hidden: {muffle: 0.75}
  Hall: {reverb: 1}
)";

class AudioTest : public testing::Test {
protected:
    AudioTest() { RegisterAudioTypes(world.Types()); }

    void Transition(std::string_view snapshot) {
        audio.TransitionTo(*world.Assets().Find<MixerSnapshot>(snapshot), 0.2f);
    }

    TestWorld world{kBank};
    // Comes out of the world, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    Audio& audio = world.Get<Audio>();
};

TEST_F(AudioTest, AVoiceEndsOnTheUnscaledClockByItsPitchAndDelay) {
    world.GetClock().SetTimeScale(0);
    // `Knock` lasts 0.9 s; pitch 2 halves that to 0.45 s, but leaves the delay alone, so a delay
    // of 1 s gives 1.45 s. Each end is checked 0.04 s before and after its time.
    const std::pair<PlayOptions, double> cases[] = {{{}, 0.9}, {{.pitch = 2}, 0.45}, {{.pitch = 2, .delay = 1}, 1.45}};
    for (const auto& [options, seconds] : cases) {
        const SoundVoice voice = audio.Play("Knock", options);
        world.Run(seconds - 0.04);
        EXPECT_TRUE(voice.IsPlaying());
        world.Run(0.08);
        EXPECT_FALSE(audio.IsPlaying("Knock"));

        // The handle of an ended voice must not reach one that started later: a stop and a fade to
        // 0 through it leave the new voice at loudness 1.
        const SoundVoice next = audio.Play("Water");
        voice.Stop();
        voice.FadeTo(0, 0);
        EXPECT_EQ(next.Loudness(), 1);
        EXPECT_EQ(voice.GroupName(), "Knock");
    }
    EXPECT_EQ(audio.PlayCount("Knock"), 3);
}

TEST_F(AudioTest, UnknownNamesWarnOnceAndAFullGroupDropsItsOldestVoice) {
    EXPECT_FALSE(audio.Play("Nothing"));
    EXPECT_FALSE(audio.Play("Nothing"));
    EXPECT_EQ(world.Logged("no sound group 'Nothing'"), 1);

    const SoundVoice oldest = audio.Play("Knock");
    audio.Play("Knock");
    audio.Play("Knock");
    EXPECT_FALSE(oldest.IsPlaying());
    EXPECT_EQ(audio.Voices().size(), 2);
}

TEST_F(AudioTest, PausingABusHoldsOnlyItsPresentVoices) {
    const SoundVoice held = audio.Play("Knock");
    const SoundVoice otherBus = audio.Play("Water");
    // `Knock` names no bus in the bank, yet it is held along with this one.
    audio.SetBusPaused("Effects", true);
    const SoundVoice later = audio.Play("Knock");
    EXPECT_EQ(held.Loudness(), 0);
    EXPECT_EQ(otherBus.Loudness(), 1);
    // Two seconds are more than the 0.9 s of `Knock`, so the later voice runs out while the held
    // one stands still and has its remainder left to play.
    world.Run(2);
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_FALSE(later.IsPlaying());
    audio.SetBusPaused("Effects", false);
    world.Run(1);
    EXPECT_FALSE(held.IsPlaying());
}

TEST_F(AudioTest, VoicesOnATransformFollowItStopWithItAndLoopsEndWithIt) {
    SceneObject& cart = world.Spawn("[{name: Cart}, {name: Pump}]");
    const SoundVoice left = audio.PlayAt("Knock", cart.GetTransform());
    const SoundVoice carried = audio.PlayFollowing("Water", cart.GetTransform());
    const SoundVoice pump = audio.PlayAt("Water", world.Object("Pump").GetTransform());
    const SoundVoice placeless = audio.Play("Water");
    cart.GetTransform().SetPosition({5, 0, 0});
    world.Frames();
    EXPECT_THAT(*left.Position(), IsNear({0, 0, 0}));
    EXPECT_THAT(*carried.Position(), IsNear({5, 0, 0}));

    // No transform must not be taken to mean the voices without one, or `placeless` would stop
    // here.
    audio.StopAllOn(nullptr);
    audio.Stop("Water", world.Object("Pump").GetTransform());
    EXPECT_FALSE(pump.IsPlaying());
    EXPECT_TRUE(carried.IsPlaying());
    // The loop that followed the cart would sound for ever without it, so it ends; the single
    // knock may play out where it began.
    cart.Destroy();
    world.Frames();
    EXPECT_FALSE(carried.IsPlaying());
    EXPECT_TRUE(left.IsPlaying());
    EXPECT_TRUE(placeless.IsPlaying());
}

TEST_F(AudioTest, TheMusicsFadeOutlastsAStopAndAChange) {
    MusicPlayer& music = audio.Music();
    music.Start("Menu");
    music.FadeTo(0, 2);
    world.Run(1);
    // Half of the two-second fade has passed, so the loudness is 0.5. The stop clears the track
    // but not the fade, which goes on under `Chase` down to 0; an unknown name leaves the current
    // track playing.
    audio.StopEverything();
    EXPECT_EQ(music.Current(), "");
    music.Start("Chase");
    music.Start("Nothing");
    EXPECT_NEAR(music.Loudness(), 0.5, 0.01);
    world.Run(60);
    EXPECT_EQ(music.Current(), "Chase");
    EXPECT_EQ(music.Loudness(), 0);
}

TEST_F(AudioTest, ASourceSoundsWhileItIsEnabled) {
    SceneObject& tap = world.Spawn("[{name: Tap, components: [AudioSource: {sound: Water, playOnEnable: true}]}]");
    EXPECT_TRUE(audio.IsPlaying("Water"));
    tap.SetActive(false);
    EXPECT_FALSE(audio.IsPlaying("Water"));
}

TEST(SoundBank, FaultsAreReportedWithTheirLines) {
    // The faults in turn: a file that does not exist, a range whose start lies beyond its end, no
    // sound at all, a path that climbs out of the folder, and a list in place of a name or a map.
    TestWorld world{
        "SoundGroup:\n  A: steps/none\n  B: {sound: steps/tile, range: [5, 2]}\n  C: {volume: 1}\n"
        "  D: ../../CMakeCache\n  E: []"};
    RegisterAudioTypes(world.Types());
    EXPECT_THAT(world.CheckContent().Lines(),
                ElementsAre(HasSubstr(":2: expected the name of a file in sounds/"), HasSubstr(":3: expected a range"),
                            HasSubstr(":4:"), HasSubstr(":5:"), HasSubstr(":6:")));
}

/// Listens to what the device really puts out.
class LoopbackTest : public AudioTest {
protected:
    struct Heard {
        float Level() const { return level.x + level.y; }

        Vec2 level;
        /// The share of quick changes in the signal.
        float brightness = 0;
    };

    // A fatal assertion returns from its function, which a constructor does not allow; if it fails
    // here, the test's body is skipped.
    void SetUp() override {
        auto opened = SoundDevice::OpenLoopback();
        ASSERT_TRUE(opened);
        // Taken before the move, which leaves `opened` empty; from then on the audio owns the
        // device.
        device = opened.get();
        audio.UseDevice(std::move(opened));
    }

    // The level is the root of the mean square for each ear, x left and y right. Brightness
    // divides the energy of the steps between samples by the energy of the signal, so loudness
    // cancels out: a signal that flips its sign at each sample comes to about 4, a slow one to
    // nearly 0. The tiny addend keeps silence from dividing by zero.
    Heard Listen(double seconds = 0.5) {
        Vec2 power;
        float change = 0;
        float count = 0;
        Vec2 last;
        for (int frame = 0; frame < seconds / TestWorld::kFrame; ++frame) {
            world.Frames();
            for (const Vec2& sample : device->Record(TestWorld::kFrame)) {
                power += sample * sample;
                change += glm::dot(sample - last, sample - last);
                last = sample;
                ++count;
            }
        }
        return {glm::sqrt(power / count), change / (power.x + power.y + 1e-20f)};
    }

    /// Lets transitions and tails pass first.
    Heard Settled() {
        // Longer than the 0.2 s of a snapshot's transition and the 0.1 s of the fades used here.
        Listen(0.3);
        return Listen();
    }

    static constexpr float kSilence = 1e-4f;
    SoundDevice* device = nullptr;
};

TEST_F(LoopbackTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Transform& ears = world.Spawn("[{name: Ears}]").GetTransform();
    audio.SetListener(ears);
    audio.PlayAt("Water", Vec3{2, 0, 0});
    const Heard right = Settled();
    EXPECT_GT(right.level.y, 2 * right.level.x);
    EXPECT_LT(right.level.y, 20 * right.level.x);

    ears.SetEuler({0, 180, 0});
    const Heard left = Settled();
    EXPECT_GT(left.level.x, 2 * left.level.y);

    // The sound stays at x = 2, so this is 32 m away and past the end of its range at 20 m. From x
    // = -8 it is 10 m, inside the range, and must be fainter but still heard.
    ears.SetPosition({-30, 0, 0});
    EXPECT_LT(Settled().Level(), kSilence);
    ears.SetPosition({-8, 0, 0});
    const Heard far = Settled();
    EXPECT_GT(far.Level(), 0.03f * right.Level());
    EXPECT_LT(far.Level(), 0.3f * right.Level());
}

TEST_F(LoopbackTest, EverySwitchSilencesAndRestores) {
    const SoundVoice water = audio.Play("Water");
    const std::function<void(bool)> switches[] = {
        [&](bool off) { audio.SetBusPaused("Ambience", off); }, [&](bool off) { audio.SetBusMuted("Ambience", off); },
        [&](bool off) { audio.SetMasterVolume(off ? 0 : 1); }, [&](bool off) { water.FadeTo(off ? 0 : 1, 0.1f); },
        [&](bool off) { audio.SetEverythingPaused(off); }};
    for (const auto& turnOff : switches) {
        turnOff(true);
        EXPECT_LT(Settled().Level(), kSilence);
        turnOff(false);
        EXPECT_GT(Settled().Level(), 0.02f);
    }
    water.Stop();
    audio.Music().Start("Chase");
    // Music does not follow the master volume; only its own pause silences it.
    audio.SetMasterVolume(0);
    EXPECT_GT(Settled().Level(), 0.02f);
    audio.Music().SetPaused(true);
    EXPECT_LT(Settled().Level(), kSilence);
}

TEST_F(LoopbackTest, SnapshotsAudiblyDifferButSpareDrySounds) {
    audio.Play("Water");
    const Heard clear = Settled();
    Transition("Hidden");
    EXPECT_LT(Settled().brightness, 0.6f * clear.brightness);
    audio.StopEverything();
    audio.Play("DryWater");
    EXPECT_GT(Settled().brightness, 0.8f * clear.brightness);
    audio.StopEverything();

    audio.Play("Tick");
    // The tick is over within the part that Settled throws away, so silence is right here. With
    // `Hall` in force, what is still heard after that part is the reverb's tail.
    EXPECT_LT(Settled().Level(), kSilence);
    Transition("Hall");
    Listen();
    audio.Play("Tick");
    EXPECT_GT(Settled().Level(), kSilence);
}

TEST_F(LoopbackTest, ChannelsAreReusedAndAWarmFrameAllocatesNothing) {
    // So many plays in a row would run out of channels if ended voices did not give theirs back.
    for (int play = 0; play < 200; ++play) {
        audio.Play("Tick");
        ASSERT_GT(Listen(0.05).Level(), kSilence) << play;
    }
    audio.PlayAt("Water", Vec3{3, 0, 0});
    world.Frames(2);
    EXPECT_EQ(CountAllocations([&] { world.Frames(10); }), 0);
}

}  // namespace
}  // namespace vorn
