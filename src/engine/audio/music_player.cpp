/*
 * Plays the clips of a playlist in turn, one playback at a time, and Update starts the next when
 * one ends. Whether music is on depends on the song alone, since the playlist is kept after a
 * stop. The device is a reference to its owner's pointer, so a change of device is seen here at
 * once, and it may be null.
 */
#include "engine/audio/music_player.h"

#include "engine/scene/world.h"

namespace vorn {

void MusicPlayer::Start(std::string_view name) {
    const AssetRef<Playlist> found = world.Assets().Find<Playlist>(name);
    if (!found || found->clips.empty()) {
        world.Log().Warning("There is no playlist '{}'", name);
        return;
    }
    playlist = found;
    StartSong(0);
}

void MusicPlayer::Stop() {
    // The song holds the channel, so it must give that back before it is reset.
    Silence();
    song.reset();
}

std::string_view MusicPlayer::Current() const { return song ? playlist->AssetName() : std::string_view{}; }

void MusicPlayer::SetPaused(bool paused) {
    if (song) song->SetPaused(paused);
}

void MusicPlayer::FadeTo(float volume, float seconds) { fade.FadeTo(volume, seconds, world.GetClock()); }

float MusicPlayer::FadeVolume() const { return fade.Value(world.GetClock()); }

float MusicPlayer::Loudness() const {
    return !song || song->IsHeld() || muted ? 0 : playlist->volume * FadeVolume() * masterVolume;
}

void MusicPlayer::Update(const Mix& mix) {
    if (!song) return;
    // Wraps after the last song: with 3 clips, index 2 is followed by 3 % 3 = 0.
    if (!song->Advance(world.GetClock())) StartSong((songIndex + 1) % playlist->clips.size());
    if (device) song->Sound(*device, {.gain = Loudness() * mix.musicVolume, .muffle = mix.musicMuffle});
}

void MusicPlayer::StartSong(std::size_t index) {
    // The old playback is destroyed below, so its channel goes back first.
    Silence();
    songIndex = index;
    // A lone song is looped by the device, which leaves no gap.
    const bool loops = playlist->clips.size() == 1;
    song.emplace(playlist->clips[index], loops, /*pitch=*/1, /*delay=*/0, world.GetClock());
}

void MusicPlayer::Silence() {
    if (song) song->Silence(device.get());
}

}  // namespace vorn
