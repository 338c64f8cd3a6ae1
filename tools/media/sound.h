#pragma once

#include <filesystem>
#include <vector>

#include "media/voice.h"

namespace vorn::media {

/// A finished sound: one signal for mono, two for stereo.
using Recording = std::vector<Signal>;

/// Synthesises a sound or music recipe: one recording for each of its variations.
std::vector<Recording> Synthesise(const Value& recipe, Seed seed);
void WriteWav(const Recording& recording, const std::filesystem::path& file);

}  // namespace vorn::media
