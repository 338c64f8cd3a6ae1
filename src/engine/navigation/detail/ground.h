#pragma once

#include <Recast.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/navigation_settings.h"
#include "engine/physics/shape.h"

namespace vorn::detail {

using GroundField = std::unique_ptr<rcCompactHeightfield>;

/// The shapes that a navigation mesh is built from.
struct Terrain {
    std::vector<Shape> solids;
    /// Volumes in which crawling height is enough.
    std::vector<Shape> crawlSpaces;
};

/// Whether the bounds of a shape, grown by `margin`, reach into a tile.
bool ReachesInto(const rcConfig& tile, const Shape& shape, float margin = 0);

/// Finds the cells of one tile on which an agent can stand. Answers null when there are none.
GroundField SurveyGround(const rcConfig& tile, const NavigationSettings& settings, const Terrain& terrain);

/// Gives an area to the cells under the outline of a shape, grown by `margin`, from `below` under it up to its top.
void MarkFootprint(rcCompactHeightfield& field, const Shape& shape, float margin, float below, unsigned char area);

}  // namespace vorn::detail
