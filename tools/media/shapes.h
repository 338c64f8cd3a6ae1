#pragma once

#include "media/patterns.h"

namespace vorn::media {

/// Reads the anti-aliased shape that a layer names, or answers an empty pattern when it names none.
/// Shapes are laid out in hundredths of the picture's height, from its top left corner.
Pattern ReadShape(Fields& fields, glm::ivec2 pixels);

}  // namespace vorn::media
