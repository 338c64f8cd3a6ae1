#pragma once

#include "engine/audio/detail/playback.h"

namespace vorn {

/// Plays one playlist at a time. Get it from `Audio::Music()`.
class MusicPlayer {
public:
    MusicPlayer(World& world, const std::unique_ptr<SoundDevice>& device) : world(world), device(device) {}

    /// Plays the playlist from the start of its first song. An unknown name is a warning, and changes nothing.
    void Start(std::string_view name);
    void Stop();
    /// The name of the playlist that is on, paused or not; empty when there is none.
    std::string_view Current() const;

    /// Holds the song that is on now. A playlist that is started later plays.
    void SetPaused(bool paused);
    bool IsPaused() const { return song && song->IsPaused(); }
    void SetMuted(bool value) { muted = value; }

    /// This volume outlasts a stop and a change of playlist.
    void FadeTo(float volume, float seconds);
    float FadeVolume() const;
    /// The player's setting.
    void SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }
    float MasterVolume() const { return masterVolume; }
    /// How loud it is now, before the mixer's snapshot.
    float Loudness() const;

private:
    friend class Audio;

    void Update(const Mix& mix);
    void StartSong(std::size_t index);
    void Silence();

    World& world;
    const std::unique_ptr<SoundDevice>& device;
    AssetRef<Playlist> playlist;
    std::size_t songIndex = 0;
    std::optional<detail::Playback> song;
    detail::Fader fade{1};
    float masterVolume = 1;
    bool muted = false;
};

}  // namespace vorn
