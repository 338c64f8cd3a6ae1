#pragma once

#include <filesystem>

#include "media/chance.h"
#include "media/recipe.h"

namespace vorn::media {

/// Paints the frames of a video recipe and writes them as Theora in an Ogg file.
void WriteVideo(const Value& recipe, Seed seed, const std::filesystem::path& file);

}  // namespace vorn::media
