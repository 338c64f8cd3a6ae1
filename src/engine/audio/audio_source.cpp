/*
 * Plays a component's sound group and keeps the handle to its latest voice, through which a new
 * play, a stop or disabling ends it.
 */
#include "engine/audio/audio_source.h"

namespace vorn {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Required("sound", &AudioSource::sound)
        .Field("spatial", &AudioSource::spatial)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

SoundVoice AudioSource::Play() {
    // The handle is about to be overwritten, and without it the earlier voice could not be stopped
    // from here.
    Stop();
    auto& audio = GetWorld().Get<Audio>();
    voice = spatial ? audio.PlayFollowing(sound->AssetName(), GetTransform()) : audio.Play(sound->AssetName());
    return voice;
}

void AudioSource::OnLoaded(Reader& reader, const Node& fields) {
    // Play passes on only the name, so a group without one could not be found.
    if (sound && sound->AssetName().empty()) reader.Fault(fields, "expected the name of a SoundGroup as the sound");
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

}  // namespace vorn
