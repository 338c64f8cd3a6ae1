/*
 * Turns the written definitions of sounds, playlists and mixer snapshots into assets. The
 * `Describe` methods bind field names to members, and the `Read` methods fill the asset first,
 * then look up the audio files that its sound or songs name. The lookup goes through
 * `Content::FindMedia` and measures each clip, so an unreadable file shows up while reading, not
 * at the first play.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/sound_file.h"
#include "engine/scene/world.h"

namespace vorn {
namespace {

bool AddClip(const Content& content, const std::string& stem, std::vector<SoundClip>& clips) {
    for (const char* extension : {".ogg", ".wav"}) {
        const auto file = content.FindMedia(stem + extension);
        if (!file) continue;
        try {
            // Measuring the length opens the file, which throws if it is broken; the remedy of its
            // media folder is then added to the reason.
            clips.push_back({*file, SecondsOfSoundFile(*file)});
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}; {}", error.what(), content.RemedyFor(*file)));
        }
        return true;
    }
    return false;
}

/// Each name stands for its file, or else for all its numbered files.
std::vector<SoundClip> ReadClips(Reader& reader, const Node& names, std::string_view folder) {
    const Content& content = reader.GetWorld().GetContent();
    std::vector<SoundClip> clips;
    // A node without items, such as a plain scalar, stands for itself as a list of one.
    for (const Node& name : names.Items().empty() ? std::span{&names, 1} : names.Items()) {
        const std::string stem = fmt::format("{}/{}", folder, name.Text());
        if (AddClip(content, stem, clips)) continue;
        // Numbers must run from 1 without a gap: with bell_1, bell_2 and bell_4, the loop stops at
        // 3 and bell_4 is left out.
        int number = 1;
        while (AddClip(content, fmt::format("{}_{}", stem, number), clips)) ++number;
        if (number == 1) reader.Expected(name, fmt::format("the name of a file in {}/, without its extension", folder));
    }
    return clips;
}

/// Reads the fields of a map, or takes anything else for the one required field. Answers whether that field is there.
template <class T>
bool ReadWithShorthand(Reader& reader, const Node& definition, T& asset, Node& required) {
    if (definition.IsMap() || definition.IsNull()) {
        reader.ReadFields(definition, asset);
    } else {
        required = definition;
    }
    // A default-made node has no identity, while a null written in a file has one.
    return required.Identity() != nullptr;
}

}  // namespace

void SoundGroup::Describe(Schema<SoundGroup>& schema) {
    schema.Required("sound", &SoundGroup::sound)
        .Field("bus", &SoundGroup::bus)
        .Field("volume", &SoundGroup::volume)
        .Field("pitch", &SoundGroup::pitch)
        .Field("spread", &SoundGroup::spread)
        .Field("range", &SoundGroup::range)
        .Field("loop", &SoundGroup::loop)
        .Field("dry", &SoundGroup::dry)
        .Field("voices", &SoundGroup::voices);
}

void SoundGroup::Read(Reader& reader, const Node& definition, SoundGroup& group) {
    if (!ReadWithShorthand(reader, definition, group, group.sound)) return;
    group.variations = ReadClips(reader, group.sound, "sounds");
    // `GainAt` divides by the near distance or more and interpolates between the two, so it relies
    // on this order.
    if (group.range.x <= 0 || group.range.y <= group.range.x) {
        reader.Fault(definition, "expected a range of [near, far] with 0 < near < far");
    }
    if (group.pitch <= 0 || group.voices < 1) reader.Fault(definition, "expected pitch and voices above 0");
}

float SoundGroup::GainAt(float distance) const {
    const float farness = InverseLerp(range.x, range.y, distance);
    // With a range of [2, 25], a distance of 10 gives 2 / 10 * (1 - 0.348 * 0.348), about 0.18.
    // The second factor brings the sound down to 0 at the far end, which the first alone would not
    // reach.
    return range.x / std::max(distance, range.x) * (1 - farness * farness);
}

void Playlist::Describe(Schema<Playlist>& schema) {
    schema.Required("songs", &Playlist::songs).Field("volume", &Playlist::volume);
}

void Playlist::Read(Reader& reader, const Node& definition, Playlist& playlist) {
    if (!ReadWithShorthand(reader, definition, playlist, playlist.songs)) return;
    playlist.clips = ReadClips(reader, playlist.songs, "music");
}

void MixerSnapshot::Describe(Schema<MixerSnapshot>& schema) {
    schema.Field("volume", &Mix::volume)
        .Field("muffle", &Mix::muffle)
        .Field("reverb", &Mix::reverb)
        .Field("musicVolume", &Mix::musicVolume)
        .Field("musicMuffle", &Mix::musicMuffle);
}

}  // namespace vorn
