#pragma once

#include "engine/timeline/timeline.h"

namespace vorn {
class Camera;
}

namespace vorn::detail {

/// Something that a timeline changes continuously.
class Track {
public:
    virtual ~Track() = default;

    /// Forgets what was shown before.
    virtual void Rewind() {}
    virtual void Show(float time) = 0;
    /// Makes the calls that lie between the two times, `from` included.
    virtual void CallEvents(float /*from*/, float /*to*/) {}
};

using Tracks = std::vector<std::unique_ptr<Track>>;

/// The last of the keys that has begun, or else the first.
template <class Key>
auto KeyAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? next : next - 1;
}

/// The activation, transform and clip tracks.
Tracks ReadObjectTracks(Reader& reader, const Timeline& timeline);
/// The timeline must have shots.
std::unique_ptr<Track> ReadCameraTrack(Reader& reader, const Timeline& timeline, Camera& camera);

}  // namespace vorn::detail
