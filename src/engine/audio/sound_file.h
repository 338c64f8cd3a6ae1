#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vorn {

/// A decoded sound.
struct SoundSamples {
    int channels = 0;
    int rate = 0;
    /// Interleaved.
    std::vector<std::int16_t> samples;
};

/// These read WAV, Ogg and FLAC files of one or two channels, and throw the reason when they cannot.
SoundSamples ReadSoundFile(const std::filesystem::path& file);
double SecondsOfSoundFile(const std::filesystem::path& file);

}  // namespace vorn
