#pragma once

#include "engine/animation/animation_pose.h"
#include "engine/animation/key_curve.h"

namespace vorn {

/// Keyframed motion of the bones of a figure, with calls at fixed times. A `Rig` shows it on a figure.
class AnimationClip final : public Asset {
public:
    struct Track {
        std::string bone;
        BoneChannel channel;
        KeyCurve curve;
        Node source;
    };

    struct Call {
        float time;
        Node method;
        Node argument;
    };

    static void Read(Reader& reader, const Node& node, AnimationClip& clip);

    /// Also the name of the animator state that plays it.
    const std::string& Name() const { return AssetName(); }
    /// In seconds; above 0.
    float Length() const { return length; }
    bool Loops() const { return loops; }
    /// A loop in which something moves or is called.
    bool NeverRests() const { return neverRests; }

    const std::vector<Track>& Tracks() const { return tracks; }
    /// In the order of time.
    const std::vector<Call>& Events() const { return events; }

private:
    std::vector<Track> tracks;
    std::vector<Call> events;
    float length = 1;
    bool loops = false;
    bool neverRests = false;
};

using ClipRef = AssetRef<AnimationClip>;

}  // namespace vorn
