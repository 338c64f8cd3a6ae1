#pragma once

#include <variant>

#include "engine/audio/sound_bank.h"
#include "engine/timeline/signals.h"
#include "engine/timeline/timeline.h"

namespace vorn::detail {

struct SoundMarker {
    static void Describe(Schema<SoundMarker>& schema);

    AssetRef<SoundGroup> sound;
    /// Followed by the sound. Without it the sound has no place.
    Ref<Transform> at;
    float volume = 1;
    float pitch = 1;
};

/// Something that happens once, at one time of a timeline.
struct Marker {
    float time = 0;
    std::variant<SoundMarker, SignalMarker, MethodCall> action;
};

/// Also takes the name alone of a method of the reader's own object.
MethodCall ReadCall(Reader& reader, const Node& node);

/// In the order of time; at one time sounds come first, then signals, then calls, each as written.
std::vector<Marker> ReadMarkers(Reader& reader, const Timeline& timeline);

}  // namespace vorn::detail
