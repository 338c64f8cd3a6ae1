#pragma once

#include "engine/audio/music_player.h"
#include "engine/scene/world.h"

namespace vorn {

class Audio;

/// How one play differs from what its group says.
struct PlayOptions {
    float volume = 1;
    float pitch = 1;
    /// Seconds until it is heard.
    float delay = 0;
};

/// A handle on one play of a sound group. It is false when nothing was played, and safe after its voice has ended.
class SoundVoice {
public:
    SoundVoice() = default;

    explicit operator bool() const { return static_cast<bool>(group); }
    /// Also after the voice has ended; empty when nothing was played.
    std::string_view GroupName() const { return group ? group->AssetName() : std::string_view{}; }

    /// Until it ends or is stopped: also while it is delayed or paused.
    bool IsPlaying() const;
    /// How loud it reaches the listener now, with all volumes applied.
    float Loudness() const;
    /// None for a sound without a place, and once it has ended.
    std::optional<Vec3> Position() const;

    /// Moves the volume that it was played with.
    void FadeTo(float volume, float seconds) const;
    void SetPaused(bool paused) const;
    void Stop() const;

private:
    friend class Audio;

    Ref<Audio> audio;
    Ref<SoundGroup> group;
    std::uint64_t id = 0;
};

/// Plays sound groups and music. Everything runs on the unscaled clock and is the same with a device or without one.
class Audio final : public System {
public:
    explicit Audio(World& world);

    /// Sounds on the machine's output from now on. When it has none, warns and goes on in silence.
    void OpenDevice();
    /// Loads the whole sound bank into the device.
    void UseDevice(std::unique_ptr<SoundDevice> newDevice);
    /// The ears. Without any, they stay where they last were.
    void SetListener(const Ref<Transform>& transform) { listener = transform; }

    /// A name that no group has plays nothing, and is a warning the first time.
    SoundVoice Play(std::string_view group, PlayOptions options = {});
    SoundVoice PlayAt(std::string_view group, Vec3 point, PlayOptions options = {});
    /// These two play "on" the transform, for the stops below. A loop ends when its transform is destroyed.
    SoundVoice PlayAt(std::string_view group, const Ref<Transform>& transform, PlayOptions options = {});
    SoundVoice PlayFollowing(std::string_view group, const Ref<Transform>& transform, PlayOptions options = {});

    void Stop(std::string_view group);
    void Stop(std::string_view group, const Ref<Transform>& transform);
    void StopAllOn(const Ref<Transform>& transform);
    /// The music too.
    void StopEverything();

    /// Pausing holds only the voices that play now.
    void SetBusPaused(std::string_view bus, bool paused);
    /// The music too.
    void SetEverythingPaused(bool paused);
    void SetBusMuted(std::string_view bus, bool muted);
    /// The player's setting, for all sound groups.
    void SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }
    float MasterVolume() const { return masterVolume; }

    void TransitionTo(const MixerSnapshot& snapshot, float seconds);
    Mix CurrentMix() const;

    MusicPlayer& Music() { return music; }

    /// Whether a voice of the group has begun and not ended.
    bool IsPlaying(std::string_view group) const;
    /// All such voices, oldest first.
    std::vector<SoundVoice> Voices();
    /// How often the group has been played.
    int PlayCount(std::string_view group) const;
    Event<const SoundVoice&> OnPlayed;

private:
    friend class SoundVoice;

    struct Place {
        std::optional<Vec3> point;
        Ref<Transform> transform;
        bool follows = false;
    };

    struct Voice {
        std::uint64_t id;
        SoundGroup* group;
        Place place;
        detail::Fader volume;
        detail::Playback playback;
    };

    struct GroupState {
        SoundGroup* group = nullptr;
        std::size_t lastVariation = 0;
        int plays = 0;
    };

    SoundVoice Begin(std::string_view name, Place place, PlayOptions options);
    GroupState& StateOf(std::string_view name);
    const SoundClip& NextVariation(GroupState& state);
    void MakeRoomFor(const SoundGroup& group);
    SoundVoice HandleOf(const Voice& voice);
    static Voice* VoiceOf(const SoundVoice& handle);
    template <class Predicate>
    void StopWhere(Predicate matches);

    void Update();
    bool Advance(Voice& voice);
    SoundDevice::Settings SettingsOf(const Voice& voice, const Mix& mix) const;

    World& world;
    std::unique_ptr<SoundDevice> device;
    MusicPlayer music{world, device};
    std::vector<Voice> voices;
    std::uint64_t lastId = 0;
    std::map<std::string, GroupState, std::less<>> groups;
    std::set<std::string, std::less<>> mutedBuses;
    float masterVolume = 1;
    /// Not the world's, so that a change to the sound bank changes nothing else in a run.
    Random random{1};

    Ref<Transform> listener;
    Vec3 listenerPosition;
    Quat listenerRotation;

    Mix mixFrom;
    Mix mixTo;
    detail::Fader mixProgress{1};
};

}  // namespace vorn
