/*
 * Builds the tracks that switch, animate and move the objects a timeline names, one track for each
 * object in each section. The tracks hold their keys by time and work out the state for the time
 * they are given, so most of them need no memory of the last call; only activation remembers what
 * it has shown. A track whose object is gone does nothing.
 */
#include "engine/animation/keyed_content.h"
#include "engine/animation/rig.h"
#include "engine/timeline/detail/track.h"
#include "engine/tween/ease.h"

namespace vorn::detail {
namespace {

class ActivationTrack final : public Track {
public:
    ActivationTrack(Reader& reader, SceneObject& object, const std::vector<TimedNode>& nodes) : object(object) {
        for (const auto& [time, node] : nodes) keys.push_back({time, reader.Read<bool>(node)});
    }

    // With nothing remembered, the next `Show` sets the state even if it equals the last one
    // shown.
    void Rewind() override { shown.reset(); }

    void Show(float time) override {
        const Key& key = *KeyAt(keys, time);
        // Before its first key the object has the opposite of that key's state: with `true` at 2
        // as the first key it is inactive until then.
        const bool active = time < key.time ? !key.active : key.active;
        // Touches the object only when the track's own state changes, so a change made by others
        // between two keys is left alone.
        if (std::exchange(shown, active) != active && object) object->SetActive(active);
    }

private:
    struct Key {
        float time;
        bool active;
    };

    Ref<SceneObject> object;
    std::vector<Key> keys;
    std::optional<bool> shown;
};

class TransformTrack final : public Track {
public:
    TransformTrack(Reader& reader, SceneObject& object, const std::vector<TimedNode>& nodes) : object(object) {
        for (const auto& [time, node] : nodes) {
            Fields fields;
            if (node.IsList()) {
                reader.Read(node, fields.position);
            } else {
                reader.Read(node, fields);
            }
            // Yaw replaces the y of a given rotation, or makes a rotation with zeros around it:
            // `[10, 20, 0]` with a yaw of 90 becomes `[10, 90, 0]`.
            if (fields.yaw) fields.rotation.emplace(fields.rotation.value_or(Vec3{0})).y = *fields.yaw;
            // Each property gets its own list, so a key that leaves one out does not interrupt its
            // way between the neighbouring keys.
            if (fields.position) positions.push_back({time, *fields.position, fields.ease});
            if (fields.rotation) rotations.push_back({time, *fields.rotation, fields.ease});
            if (fields.scale) scales.push_back({time, *fields.scale, fields.ease});
        }
    }

    void Show(float time) override {
        if (!object) return;
        Transform& transform = object->GetTransform();
        // A property without keys is skipped: `Sample` needs at least one, and the transform keeps
        // its own value.
        if (!positions.empty()) transform.SetLocalPosition(Sample(positions, time));
        if (!rotations.empty()) transform.SetLocalEuler(Sample(rotations, time));
        if (!scales.empty()) transform.SetLocalScale(Sample(scales, time));
    }

private:
    struct Fields {
        static void Describe(Schema<Fields>& schema) {
            schema.Field("position", &Fields::position)
                .Field("rotation", &Fields::rotation)
                .Field("yaw", &Fields::yaw)
                .Field("scale", &Fields::scale)
                .Field("ease", &Fields::ease);
        }

        std::optional<Vec3> position;
        std::optional<Vec3> rotation;
        std::optional<float> yaw;
        std::optional<Vec3> scale;
        Ease ease = Ease::Linear;
    };

    struct Key {
        float time;
        Vec3 value;
        /// Of the way to this key.
        Ease ease;
    };

    // Goes from the key that has begun to the next, with the ease of the later one. With 0 at time
    // 0 and 8 at time 4, linear, time 1 gives 2. From the last key on its value holds.
    static Vec3 Sample(const std::vector<Key>& keys, float time) {
        const auto from = KeyAt(keys, time);
        const auto to = from + 1;
        if (to == keys.end()) return from->value;
        return glm::mix(from->value, to->value, ApplyEase(to->ease, InverseLerp(from->time, to->time, time)));
    }

    Ref<SceneObject> object;
    std::vector<Key> positions;
    std::vector<Key> rotations;
    std::vector<Key> scales;
};

class ClipTrack final : public Track {
public:
    ClipTrack(Reader& reader, SceneObject& object, const std::vector<TimedNode>& nodes, bool partial)
        : object(object), rig(object, {.bones = partial, .methods = true}) {
        for (const auto& [time, node] : nodes) {
            Cue& cue = cues.emplace_back();
            cue.time = time;
            if (node.IsMap()) {
                reader.Read(node, cue);
            } else {
                reader.Read(node, cue.clip);
            }
            if (cue.clip) rig.Prepare(*cue.clip, reader.GetFaults());
        }
    }

    void Show(float time) override {
        if (!object) return;
        float left = 1;
        // Walks back from the newest cue, each taking its share of the weight still left. Half way
        // through a fade the newest takes 0.5, and the one before it, if its own fade is over,
        // takes the remaining 0.5. The shares add up to 1.
        for (auto cue = KeyAt(cues, time); left > 0; --cue) {
            // The first cue has none to fade from, and one whose fade is over hides those before
            // it. Either ends the loop, which keeps it from stepping before the first cue and
            // keeps a fade of zero out of the division.
            const bool alone = cue == cues.begin() || time >= cue->time + cue->fade;
            const float weight = alone ? left : left * ApplyEase(Ease::InOutSine, (time - cue->time) / cue->fade);
            if (cue->clip) rig.Mix(*cue->clip, cue->PhaseAt(time), weight);
            left -= weight;
            if (alone) break;
        }
        rig.Apply();
    }

    void CallEvents(float from, float to) override {
        if (!object || !object->IsActive()) return;
        // Splits the span where cues change. With cues at 0 and 2, a span from 1.5 to 2.5 gives
        // the first its part up to 2 and the second its first half second. A clip that is fading
        // out makes no more calls.
        for (auto cue = KeyAt(cues, from); cue != cues.end() && cue->time < to; ++cue) {
            const float until = cue + 1 == cues.end() ? to : std::min(to, (cue + 1)->time);
            if (cue->clip) rig.CallEvents(*cue->clip, cue->PhaseAt(from), cue->PhaseAt(until));
        }
    }

private:
    struct Cue {
        static void Describe(Schema<Cue>& schema) {
            schema.Field("clip", &Cue::clip).Field("fade", &Cue::fade).Field("speed", &Cue::speed);
        }

        // Counts in clip lengths and goes on past 1: 3 seconds into a clip of 2 it is 1.5. A
        // negative speed starts at 1 and counts down. Times before the cue count as its start.
        // Needs a clip, so callers test for one first.
        double PhaseAt(float now) const {
            return (speed < 0 ? 1 : 0) + std::max(now - time, 0.0f) * speed / clip->Length();
        }

        float time = 0;
        /// None for the rest pose.
        ClipRef clip;
        float fade = 0.25f;
        float speed = 1;
    };

    Ref<SceneObject> object;
    Rig rig;
    std::vector<Cue> cues;
};

template <class Kind, class... Options>
void AddTracks(Tracks& tracks, Reader& reader, const Node& byObject, Options... options) {
    for (const auto& [name, keys] : EntriesOf(reader, byObject)) {
        SceneObject* object = reader.FindObject(name);
        const std::vector<TimedNode> nodes = ReadTimed(reader, keys);
        // An object that is not found or has no keys gets no track, so the tracks can rely on
        // having at least one key.
        if (object && !nodes.empty()) tracks.push_back(std::make_unique<Kind>(reader, *object, nodes, options...));
    }
}

}  // namespace

Tracks ReadObjectTracks(Reader& reader, const Timeline& timeline) {
    Tracks tracks;
    AddTracks<ActivationTrack>(tracks, reader, timeline.active);
    AddTracks<ClipTrack>(tracks, reader, timeline.clips, timeline.partial);
    AddTracks<TransformTrack>(tracks, reader, timeline.move);
    return tracks;
}

}  // namespace vorn::detail
