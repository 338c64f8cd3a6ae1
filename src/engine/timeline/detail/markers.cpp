/*
 * Turns the sounds, signals and calls of a timeline into one list of markers sorted by time. Short
 * forms in the content are accepted beside the full ones, and what cannot work is reported to the
 * reader as a fault.
 */
#include "engine/timeline/detail/markers.h"

#include "engine/animation/keyed_content.h"

namespace vorn::detail {
namespace {

struct ObjectValue {
    static void Describe(Schema<ObjectValue>& schema) { schema.Required("object", &ObjectValue::object); }

    Ref<SceneObject> object;
};

SoundMarker ReadSound(Reader& reader, const Node& node) {
    if (!node.IsScalar()) return reader.Read<SoundMarker>(node);
    SoundMarker marker;
    reader.Read(node, marker.sound);
    return marker;
}

SignalMarker ReadSignal(Reader& reader, const Node& node) {
    SignalMarker marker;
    if (node.IsScalar()) {
        reader.Read(node, marker.signal);
    } else if (node.Entries().size() == 1) {
        // The single entry is the signal's name and its value. A map as value names an object and
        // anything else is read as text, so a marker never carries both.
        const auto& [name, value] = node.Entries().front();
        reader.Read(name, marker.signal);
        if (value.IsMap()) {
            marker.object = reader.Read<ObjectValue>(value).object;
        } else {
            reader.Read(value, marker.text);
        }
    } else {
        reader.Expected(node, "a signal, alone or as {Signal: value}");
    }
    // Without a signal there is nothing to ask the listeners about, and the test below would
    // follow an empty reference.
    if (!marker.signal) return marker;

    const auto listens = [&](const Ref<ISignalListener>& listener) { return listener->ListensTo(*marker.signal); };
    if (std::ranges::none_of(reader.Origin()->FindAll<ISignalListener>(), listens)) {
        reader.Fault(node,
                     fmt::format("nothing on {} listens to '{}'", reader.Origin()->Path(), marker.signal->AssetName()));
    }
    return marker;
}

}  // namespace

void SoundMarker::Describe(Schema<SoundMarker>& schema) {
    schema.Required("sound", &SoundMarker::sound)
        .Field("at", &SoundMarker::at)
        .Field("volume", &SoundMarker::volume)
        .Field("pitch", &SoundMarker::pitch);
}

MethodCall ReadCall(Reader& reader, const Node& node) {
    if (!node.IsScalar()) return reader.Read<MethodCall>(node);
    // A bare name is wrapped as `{method: name}` and read like the full form. Both nodes keep the
    // original place, so that faults point to it.
    return reader.Read<MethodCall>(Node::Map({{Node::Scalar("method", node.GetPlace()), node}}, node.GetPlace()));
}

std::vector<Marker> ReadMarkers(Reader& reader, const Timeline& timeline) {
    std::vector<Marker> markers;
    const auto add = [&](const Node& track, auto read) {
        for (const auto& [time, nodes] : ReadTimed(reader, track)) {
            if (time > timeline.length) reader.Fault(nodes, "this marker lies beyond the timeline's length");
            for (const Node& node : OneOrMany(nodes)) {
                // Inserting behind markers of equal time keeps the order of the three calls below:
                // a sound and a signal both at 2 stay sound first, though the signal is added
                // later.
                markers.insert(std::ranges::upper_bound(markers, time, {}, &Marker::time), {time, read(reader, node)});
            }
        }
    };
    add(timeline.sounds, ReadSound);
    add(timeline.signals, ReadSignal);
    add(timeline.calls, ReadCall);
    return markers;
}

}  // namespace vorn::detail
