/*
 * Adds the sound assets and the AudioSource component to a type registry.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"

namespace vorn {

void RegisterAudioTypes(TypeRegistry& types) { types.Add<SoundGroup, Playlist, MixerSnapshot, AudioSource>(); }

}  // namespace vorn
