#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "media/chance.h"
#include "media/recipe.h"

namespace vorn::media {

/// What a pattern holds at one point.
struct Sample {
    float value = 0;
    /// One random number for each brick, cell or dot, which tells it from its neighbours.
    float tone = 0.5F;
};

/// A function over the picture, whose corners are (0, 0) at the top left and (1, 1).
using Pattern = std::function<Sample(glm::vec2)>;

/// Smooth noise in [0, 1] that repeats with the picture; `cells` is the number of features across and down.
float FractalNoise(glm::vec2 point, glm::ivec2 cells, int octaves, float roughness, Seed seed);

/// Reads whole numbers `[across, down]`, or one that stands for both.
glm::ivec2 ReadExtent(Fields& fields, std::string_view name, int fallback, Range range);

/// Reads the pattern or shape of a layer or mask, with its `warp`, `shift`, `range` and `mask`.
Pattern ReadPattern(Fields& fields, glm::ivec2 pixels, Seed seed);

}  // namespace vorn::media
