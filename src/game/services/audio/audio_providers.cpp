/*
 * Offers two ways of playing sound behind one interface: a full one over the sound bank, with
 * mixer snapshots, buses and music, and a small one over child objects. In both, a play request
 * that starts nothing through a missing name or source gives a null result, so callers must test
 * it before use. The full provider also ties the music to advertising, pausing it when a video
 * opens. The small one ignores some calls and throws on the rest.
 */
#include "engine/audio/audio_source.h"
#include "game/services/audio/audio_result.h"
#include "game/services/interfaces/ads.h"
#include "game/services/interfaces/audio.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

/// Plays the groups of the sound bank.
class SoundBankAudioProvider final : public Component, public virtual IAudioProvider {
public:
    static void Describe(Schema<SoundBankAudioProvider>& schema) {
        schema.Required("normalPostEffects", &SoundBankAudioProvider::normalPostEffects)
            .Required("hiddenPostEffects", &SoundBankAudioProvider::hiddenPostEffects)
            .Required("noPausedPostEffects", &SoundBankAudioProvider::noPausedPostEffects)
            .Required("pausedPostEffects", &SoundBankAudioProvider::pausedPostEffects)
            .Field("soundBuses", &SoundBankAudioProvider::soundBuses)
            .Inject(&SoundBankAudioProvider::audio, &SoundBankAudioProvider::ads);
    }

    AudioResult PlaySound(const std::string& soundName, float vol, float pitch, float delay) override {
        // An empty name means no sound and never reaches `audio`. The three placed variants below
        // keep the same rule.
        return soundName.empty() ? nullptr : ResultOf(audio->Play(soundName, {vol, pitch, delay}));
    }

    AudioResult Play3DSoundAtTransform(const std::string& soundName, const Ref<Transform>& source, float vol,
                                       float pitch, float delay) override {
        return soundName.empty() ? nullptr : ResultOf(audio->PlayAt(soundName, source, {vol, pitch, delay}));
    }

    AudioResult Play3DSoundFollowingTransform(const std::string& soundName, const Ref<Transform>& source, float vol,
                                              float pitch, float delay) override {
        return soundName.empty() ? nullptr : ResultOf(audio->PlayFollowing(soundName, source, {vol, pitch, delay}));
    }

    AudioResult Play3DSoundAtPosition(const std::string& soundName, Vec3 position, float vol, float pitch,
                                      float delay) override {
        return soundName.empty() ? nullptr : ResultOf(audio->PlayAt(soundName, position, {vol, pitch, delay}));
    }

    void StopSound(const std::string& soundName) override { audio->Stop(soundName); }
    AudioResult Stop3DSoundOfTransform(const std::string& soundName, const Ref<Transform>& source) override {
        audio->Stop(soundName, source);
        // The null here says nothing about success: stopping yields no voice to report.
        return nullptr;
    }
    void StopAll3DSoundOfTransform(const Ref<Transform>& source) override { audio->StopAllOn(source); }
    void StopAll() override { audio->StopEverything(); }

    // Sound means the buses listed in `soundBuses`; the music is switched apart from them through
    // `audio->Music()`. With an empty list, pausing and muting sound do nothing.
    void PauseSound() override { SwitchBuses(&Audio::SetBusPaused, true); }
    void UnPauseSound() override { SwitchBuses(&Audio::SetBusPaused, false); }
    void PauseMusic() override { audio->Music().SetPaused(true); }
    void UnPauseMusic() override { audio->Music().SetPaused(false); }

    void PauseEverything() override {
        // Pausing everything also moves the mixer to the paused snapshot, and `UnpauseEverything`
        // moves it to the not-paused one, not to whichever snapshot was active before.
        SetPausedPostEffects();
        audio->SetEverythingPaused(true);
    }

    void UnpauseEverything() override {
        SetNoPausedPostEffects();
        audio->SetEverythingPaused(false);
    }

    // These two snapshots are chosen only by outside callers, while the next two also follow
    // `PauseEverything` and `UnpauseEverything`.
    void SetNormalPostEffects() override { audio->TransitionTo(*normalPostEffects, kTransitionSeconds); }
    void SetHiddenPostEffects() override { audio->TransitionTo(*hiddenPostEffects, kTransitionSeconds); }
    void SetPausedPostEffects() override { audio->TransitionTo(*pausedPostEffects, kTransitionSeconds); }
    void SetNoPausedPostEffects() override { audio->TransitionTo(*noPausedPostEffects, kTransitionSeconds); }

    void MuteMusic() override { audio->Music().SetMuted(true); }
    void UnMuteMusic() override { audio->Music().SetMuted(false); }
    void MuteSound() override { SwitchBuses(&Audio::SetBusMuted, true); }
    void UnMuteSound() override { SwitchBuses(&Audio::SetBusMuted, false); }
    void SetMusicVolume(float volume) override { audio->Music().SetMasterVolume(volume); }
    // Goes to the master volume of `audio` itself, not to the buses that pausing and muting use.
    void SetSoundVolume(float volume) override { audio->SetMasterVolume(volume); }

private:
    static constexpr float kTransitionSeconds = 0.2f;

    // Turns an empty voice into a null result, which keeps the rule that a result object stands
    // for a sound that was started.
    static AudioResult ResultOf(const SoundVoice& voice) {
        return voice ? std::make_shared<SoundBankItemResult>(voice) : nullptr;
    }

    void OnCreated() override {
        // Makes this a root object, so it no longer hangs under the parent it was placed in.
        GetObject().SetParent(nullptr);
        // The music stops on the video's opening, not on the request, so a show that fails before
        // opening leaves it playing. `OnAdClosed` may be raised more than once for one video,
        // which is harmless here because unpausing sets a state and counts nothing.
        ads->OnAdStarted.Add(this, &SoundBankAudioProvider::PauseMusic);
        ads->OnAdClosed.Add(this, &SoundBankAudioProvider::UnPauseMusic);
    }

    // Takes the setter as a member pointer so that pausing and muting share one loop. With buses
    // "a" and "b", `MuteSound` calls `SetBusMuted` with true for "a" and then for "b".
    void SwitchBuses(void (Audio::*set)(std::string_view, bool), bool value) {
        for (const std::string& bus : soundBuses) (*audio.*set)(bus, value);
    }

    AssetRef<MixerSnapshot> normalPostEffects;
    AssetRef<MixerSnapshot> hiddenPostEffects;
    AssetRef<MixerSnapshot> noPausedPostEffects;
    AssetRef<MixerSnapshot> pausedPostEffects;
    std::vector<std::string> soundBuses;
    Ref<Audio> audio;
    Ref<IAdsService> ads;
};

/// The least that can make a sound: it plays the `AudioSource` of its child of that name, and has no places, buses or
/// music.
class AudioProvider final : public Component, public virtual IAudioProvider {
public:
    AudioResult PlaySound(const std::string& soundName, float, float, float) override {
        const std::vector<SceneObject*>& children = GetObject().Children();
        // Looks through the list of children by exact name, and the first match wins. The volume,
        // pitch and delay are ignored: the source plays with its own settings.
        const auto child = std::ranges::find(children, soundName, &SceneObject::Name);
        // A child without an `AudioSource` is treated like a missing child: both end in a null
        // result.
        const Ref<AudioSource> source = child == children.end() ? nullptr : (*child)->Find<AudioSource>();
        return source ? std::make_shared<AudioItemResult>(source->Play()) : nullptr;
    }

    // These five calls do nothing instead of throwing, so shared code may stop or pause through
    // this provider. Sounds already playing go on.
    void StopSound(const std::string&) override {}
    AudioResult Stop3DSoundOfTransform(const std::string&, const Ref<Transform>&) override { return nullptr; }
    void StopAll3DSoundOfTransform(const Ref<Transform>&) override {}
    void PauseEverything() override {}
    void UnpauseEverything() override {}

    // Needs no return statement, since `Refuse` does not come back. The calls from here on throw
    // `std::logic_error`, so code that uses placed sounds, buses, music or snapshots needs the
    // other provider.
    AudioResult Play3DSoundAtTransform(const std::string&, const Ref<Transform>&, float, float, float) override {
        Refuse();
    }
    AudioResult Play3DSoundFollowingTransform(const std::string&, const Ref<Transform>&, float, float, float) override {
        Refuse();
    }
    AudioResult Play3DSoundAtPosition(const std::string&, Vec3, float, float, float) override { Refuse(); }
    void StopAll() override { Refuse(); }
    void PauseSound() override { Refuse(); }
    void UnPauseSound() override { Refuse(); }
    void PauseMusic() override { Refuse(); }
    void UnPauseMusic() override { Refuse(); }
    void SetNormalPostEffects() override { Refuse(); }
    void SetHiddenPostEffects() override { Refuse(); }
    void SetPausedPostEffects() override { Refuse(); }
    void SetNoPausedPostEffects() override { Refuse(); }
    void MuteMusic() override { Refuse(); }
    void UnMuteMusic() override { Refuse(); }
    void MuteSound() override { Refuse(); }
    void UnMuteSound() override { Refuse(); }
    void SetMusicVolume(float) override { Refuse(); }
    void SetSoundVolume(float) override { Refuse(); }

private:
    // `[[noreturn]]` tells the compiler that the callers with an `AudioResult` to return never
    // reach their end without one.
    [[noreturn]] static void Refuse() {
        throw std::logic_error("not implemented: AudioProvider only plays its children");
    }
};

}  // namespace

void RegisterAudioProviders(TypeRegistry& types) { types.Add<SoundBankAudioProvider, AudioProvider>(); }

}  // namespace vorn
