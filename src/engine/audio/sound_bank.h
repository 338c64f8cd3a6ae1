#pragma once

#include "engine/scene/schema.h"

namespace vorn {

/// One sound file.
struct SoundClip {
    std::filesystem::path file;
    double seconds = 0;
};

/// What the game plays by name: one sound in several variations, and how it is heard.
class SoundGroup final : public Asset {
public:
    static void Describe(Schema<SoundGroup>& schema);
    /// Also takes the name of the sound alone.
    static void Read(Reader& reader, const Node& definition, SoundGroup& group);

    /// What is left of the sound at that distance, from 1 to 0.
    float GainAt(float distance) const;

    std::vector<SoundClip> variations;
    std::string bus = "Effects";
    float volume = 1;
    float pitch = 1;
    /// Each play is up to this many semitones higher or lower.
    float spread = 0;
    /// At full volume up to the first distance, and silent from the second.
    Vec2 range{2, 25};
    bool loop = false;
    /// Untouched by the mixer's snapshots.
    bool dry = false;
    /// A voice beyond this many ends the oldest. Loops are not limited.
    int voices = 8;

private:
    Node sound;
};

/// Songs that play in order, again and again.
class Playlist final : public Asset {
public:
    static void Describe(Schema<Playlist>& schema);
    /// Also takes the songs alone.
    static void Read(Reader& reader, const Node& definition, Playlist& playlist);

    std::vector<SoundClip> clips;
    float volume = 1;

private:
    Node songs;
};

/// What the mixer does to everything that is heard. All values run from 0 to 1.
struct Mix {
    float volume = 1;
    /// 1 is as through a wall.
    float muffle = 0;
    float reverb = 0;
    float musicVolume = 1;
    float musicMuffle = 0;
};

class MixerSnapshot final : public Asset, public Mix {
public:
    static void Describe(Schema<MixerSnapshot>& schema);
};

}  // namespace vorn
