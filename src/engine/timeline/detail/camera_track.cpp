/*
 * Moves a camera through the shots of a timeline. The constructor reads the shots with their
 * times; `Show` then picks the shot under the given time, turns the time into an eased progress
 * and lets `Frame` set position, rotation and field of view from it. Places are resolved anew at
 * each call, so a shot follows objects that move while it runs.
 */
#include "engine/animation/keyed_content.h"
#include "engine/render/camera.h"
#include "engine/timeline/detail/track.h"
#include "engine/tween/ease.h"

namespace vorn::detail {
namespace {

/// A point that moves with an object: `[x, y, z]` from the timeline's own, `Name`, or `{at: Name, offset: [x, y, z]}`.
struct Place {
    static void Describe(Schema<Place>& schema) { schema.Required("at", &Place::at).Field("offset", &Place::offset); }

    static void Read(Reader& reader, const Node& node, Place& place) {
        if (node.IsScalar()) {
            reader.Read(node, place.at);
        } else if (node.IsList()) {
            // A bare list names no object, so the timeline's own becomes the anchor and the
            // numbers are an offset from it.
            place.at = reader.Origin()->GetTransform();
            reader.Read(node, place.offset);
        } else {
            reader.ReadFields(node, place);
        }
    }

    // The offset turns with the object: one that lies in front of it stays in front when it
    // rotates.
    Vec3 Point() const { return at->Position() + at->DirectionToWorld(offset); }

    Ref<Transform> at;
    Vec3 offset;
};

struct Shot {
    static void Describe(Schema<Shot>& schema) {
        schema.Required("from", &Shot::from)
            .Field("to", &Shot::to)
            .Field("look", &Shot::look)
            .Field("lookTo", &Shot::lookTo)
            .Field("fov", &Shot::fov)
            .Field("fovTo", &Shot::fovTo)
            .Field("roll", &Shot::roll)
            .Field("rollTo", &Shot::rollTo)
            .Field("duration", &Shot::duration)
            .Field("ease", &Shot::ease);
    }

    // `to`, `look` and `lookTo` count only if the shot has them; `from` must be there. `Show` asks
    // this first, since `Point` and `Frame` follow these references unchecked.
    bool HasLostAnObject() const {
        const auto isLost = [](const std::optional<Place>& place) { return place && !place->at; };
        return !from.at || isLost(to) || isLost(look) || isLost(lookTo);
    }

    // Not a field of the content: the track's constructor sets it from the key's time.
    float time = 0;
    Place from;
    std::optional<Place> to;
    std::optional<Place> look;
    std::optional<Place> lookTo;
    std::optional<float> fov;
    std::optional<float> fovTo;
    float roll = 0;
    std::optional<float> rollTo;
    /// Of the movement; by default the whole shot.
    std::optional<float> duration;
    Ease ease = Ease::InOutSine;
};

class CameraTrack final : public Track {
public:
    CameraTrack(Reader& reader, const Timeline& timeline, Camera& camera)
        : camera(camera), ownFieldOfView(camera.FieldOfView()), length(timeline.length) {
        for (const auto& [time, node] : ReadTimed(reader, timeline.camera)) {
            shots.emplace_back(reader.Read<Shot>(node)).time = time;
        }
    }

    void Show(float time) override {
        const auto shot = KeyAt(shots, time);
        if (!camera || shot->HasLostAnObject()) return;
        // Without a duration of its own a shot lasts until the next one or the timeline's end:
        // with shots at 0 and 4 and a length of 10 they take 4 and 6. A duration of zero goes
        // straight to the end of the movement and avoids the division.
        const float duration = shot->duration.value_or((shot + 1 == shots.end() ? length : shot[1].time) - shot->time);
        Frame(*shot, ApplyEase(shot->ease, duration > 0 ? (time - shot->time) / duration : 1));
    }

private:
    void Frame(const Shot& shot, float progress) const {
        const Place& to = shot.to ? *shot.to : shot.from;
        const Vec3 position = glm::mix(shot.from.Point(), to.Point(), progress);
        const auto facing = [&](const std::optional<Place>& look, const Place& stand) {
            // Aims from where the camera is now, not from either end of the movement, so a `look`
            // without `lookTo` keeps its target centred all the way. Without a target the view
            // takes over the rotation of the object it stands at.
            return look ? Facing(look->Point() - position) : stand.at->Rotation();
        };
        const Quat first = facing(shot.look, shot.from);
        const Quat last = facing(shot.lookTo ? shot.lookTo : shot.look, to);
        const float roll = std::lerp(shot.roll, shot.rollTo.value_or(shot.roll), progress);
        camera->GetTransform().SetPose(position, Pan(first, last, progress) * AroundAxis(kForward, roll));

        // Falls back on the value the camera had when the track was made. The current one will not
        // do, since it may be what an earlier shot has set.
        const float fov = shot.fov.value_or(ownFieldOfView);
        camera->SetFieldOfView(std::lerp(fov, shot.fovTo.value_or(fov), progress));
    }

    /// By angles, since the shortest arc between two views would tilt the horizon on its way.
    static Quat Pan(const Quat& first, const Quat& last, float progress) {
        const Vec3 start = ToEuler(first);
        // The difference is wrapped so that the turn takes the short way round: from a yaw of 170
        // to -170 it is -340, which wraps to 20, and halfway the yaw is 180.
        const Vec3 turn = ToEuler(last) - start;
        return FromEuler(start + Vec3{Wrap180(turn.x), Wrap180(turn.y), Wrap180(turn.z)} * progress);
    }

    Ref<Camera> camera;
    float ownFieldOfView;
    float length;
    std::vector<Shot> shots;
};

}  // namespace

std::unique_ptr<Track> ReadCameraTrack(Reader& reader, const Timeline& timeline, Camera& camera) {
    return std::make_unique<CameraTrack>(reader, timeline, camera);
}

}  // namespace vorn::detail
