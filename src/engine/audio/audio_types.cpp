#include "engine/audio/audio_types.h"

namespace vorn {

void RegisterAudioTypes(TypeRegistry&) {}

}  // namespace vorn
