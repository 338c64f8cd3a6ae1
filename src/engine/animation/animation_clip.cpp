/*
 * Turns a clip's definition into tracks and timed calls. Keys from `keys` and `tracks` are first
 * gathered in one map from time to pose; each bone channel that is named anywhere then gets its
 * own curve, cut out of that map. Events go separately into a list in the order of time. The
 * length is settled only after both, because it depends on the latest key and event, and the
 * curves come after it because a looping one needs it as its period.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/keyed_content.h"
#include "engine/scene/schema.h"

namespace vorn {
namespace {

/// The length of a clip that is a single pose.
constexpr float kPoseLength = 1;
constexpr float kShortestLength = 0.01f;

struct ClipFields {
    static void Describe(Schema<ClipFields>& schema) {
        schema.Field("length", &ClipFields::length)
            .Field("loop", &ClipFields::loop)
            .Field("mirrorHalf", &ClipFields::mirrorHalf)
            .Field("interpolation", &ClipFields::interpolation)
            .Field("base", &ClipFields::base)
            .Field("keys", &ClipFields::keys)
            .Field("tracks", &ClipFields::tracks)
            .Field("events", &ClipFields::events);
    }

    /// What the keys and the events are shifted by for their second showing.
    std::optional<float> SecondHalf() const { return mirrorHalf && length ? std::optional{*length / 2} : std::nullopt; }

    std::optional<float> length;
    bool loop = false;
    bool mirrorHalf = false;
    Interpolation interpolation = Interpolation::Smooth;
    BonePose base;
    Node keys;
    Node tracks;
    Node events;
};

using TimedPoses = std::map<float, BonePose>;

// With `mirrorHalf` and a length of 2, a pose at 0.5 is also laid, mirrored, over whatever is at
// 1.5. Keys fall together only when their times are equal as floats.
TimedPoses ReadPoses(Reader& reader, const ClipFields& fields) {
    TimedPoses poses;
    for (const auto& [time, node] : ReadTimed(reader, fields.keys)) {
        const auto pose = reader.Read<BonePose>(node);
        poses[time].Overlay(pose);
        if (const auto half = fields.SecondHalf()) poses[time + *half].Overlay(pose.Mirrored());
    }
    // Tracks come after the poses, so they win where both name a channel at one time. They are not
    // mirrored into the second half.
    for (const auto& [bone, keys] : EntriesOf(reader, fields.tracks)) {
        for (const auto& [time, value] : ReadTimed(reader, keys)) poses[time].ReadBone(reader, bone, value);
    }
    return poses;
}

std::vector<AnimationClip::Call> ReadEvents(Reader& reader, const ClipFields& fields) {
    std::vector<AnimationClip::Call> events;
    const auto insert = [&](const AnimationClip::Call& call) {
        // Inserting behind equal times keeps the calls of one moment in the order in which they
        // are added.
        events.insert(std::ranges::upper_bound(events, call.time, {}, &AnimationClip::Call::time), call);
    };
    const auto add = [&](float time, const Node& method, const Node& argument) {
        insert({time, method, argument});
        if (const auto half = fields.SecondHalf()) insert({time + *half, method, argument});
    };
    for (const auto& [time, calls] : ReadTimed(reader, fields.events)) {
        for (const Node& call : OneOrMany(calls)) {
            if (call.IsScalar()) {
                add(time, call, Node::Null(call.GetPlace()));
            } else {
                for (const auto& [method, argument] : EntriesOf(reader, call)) add(time, method, argument);
            }
        }
    }
    return events;
}

std::vector<KeyCurve::Key> KeysOf(const BonePose::Slot& slot, const TimedPoses& poses, const BonePose& base) {
    const auto inBase = base.values.find(slot);
    const Vec3 rest = inBase == base.values.end() ? NeutralValue(slot.second) : inBase->second.numbers;
    std::vector<KeyCurve::Key> keys;
    for (const auto& [time, pose] : poses) {
        if (const auto found = pose.values.find(slot); found != pose.values.end()) {
            keys.push_back({time, found->second.numbers});
        } else if (pose.othersRest && slot.second != BoneChannel::Active) {
            // A pose that includes "rest" pins the channels it leaves out; without it the curve
            // just runs on between the neighbouring keys. Whether a bone is active is left alone.
            keys.push_back({time, rest});
        }
    }
    // A channel that only the base names still needs one key, so that its curve holds the base
    // value.
    if (keys.empty()) keys.push_back({0, rest});
    return keys;
}

std::vector<AnimationClip::Track> MakeTracks(const TimedPoses& poses, const ClipFields& fields, float period) {
    // Only the slots and sources of this sum are used; `KeysOf` looks the numbers up again for
    // each time.
    BonePose named = fields.base;
    for (const auto& [time, pose] : poses) named.Overlay(pose);

    std::vector<AnimationClip::Track> tracks;
    for (const auto& [slot, value] : named.values) {
        const auto& [bone, channel] = slot;
        const Interpolation way = channel == BoneChannel::Active ? Interpolation::Step : fields.interpolation;
        tracks.push_back({bone, channel, KeyCurve{KeysOf(slot, poses, fields.base), way, period}, value.source});
    }
    return tracks;
}

}  // namespace

void AnimationClip::Read(Reader& reader, const Node& node, AnimationClip& clip) {
    const auto fields = reader.Read<ClipFields>(node);
    if (fields.mirrorHalf && !fields.length) reader.Fault(node, "a clip with 'mirrorHalf' needs a 'length'");
    const TimedPoses poses = ReadPoses(reader, fields);
    clip.events = ReadEvents(reader, fields);

    const float lastKey = poses.empty() ? 0 : poses.rbegin()->first;
    const float last = std::max(lastKey, clip.events.empty() ? 0 : clip.events.back().time);
    clip.length = fields.length.value_or(last > 0 ? last : kPoseLength);
    // With `mirrorHalf` and a length of 1, an event at 0.75 comes again at 1.25, so the length is
    // reported and raised to 1.25.
    if (const float least = std::max(last, kShortestLength); clip.length < least) {
        reader.Fault(node, fmt::format("expected a length of at least {}", least));
        clip.length = least;
    }

    clip.loops = fields.loop;
    clip.tracks = MakeTracks(poses, fields, clip.loops ? clip.length : 0);
    const bool moves = std::ranges::any_of(clip.tracks, [](const Track& track) { return !track.curve.IsConstant(); });
    clip.neverRests = clip.loops && (moves || !clip.events.empty());
}

}  // namespace vorn
