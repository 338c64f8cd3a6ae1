/*
 * Finds where an agent can stand in one tile by drawing solids as faces into a Recast heightfield
 * and then striking out cells. `SurveyGround` runs the steps: `Rasteriser` paints, Recast filters
 * and compacts, `RemoveInsides` and `RequireHeadroom` correct the result, and erosion keeps the
 * agent's radius clear of what was struck out. `MarkFootprint` does the marking for both
 * corrections, and `ReachesInto` spares a tile the shapes that lie elsewhere.
 */
#include "engine/navigation/detail/ground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace vorn::detail {
namespace {

// A passing mark that `RequireHeadroom` sets and then turns into `RC_WALKABLE_AREA`; it must
// differ from that and from `RC_NULL_AREA`.
constexpr unsigned char kCrawlArea = 1;
/// Faces are drawn this much inside their solid, so that one that lies on a cell border claims only its own side.
constexpr float kInset = 0.0005f;
// Allows a tilt of about 2.5 degrees.
constexpr float kUprightCosine = 0.999f;

/// Paints the faces of solids into the cells of a tile.
class Rasteriser {
public:
    // The normal of a tilted face has the cosine of the tilt as its y, so a limit of 45 degrees
    // makes `leastUpness` about 0.707.
    Rasteriser(rcContext& context, rcHeightfield& field, const rcConfig& tile)
        : context(context), field(field), leastUpness(std::cos(glm::radians(tile.walkableSlopeAngle))) {}

    void Add(const Shape& shape) {
        const glm::mat3 axes = glm::mat3_cast(shape.rotation);
        // The lower bound keeps flat shapes from turning inside out: a half extent of 0.0002
        // becomes 0.0005, not -0.0003.
        const Vec3 half = glm::max(shape.halfExtents - kInset, kInset);
        if (shape.kind == ShapeKind::Box) {
            AddBox(shape.center, axes, half, true);
            return;
        }
        // A round shape becomes a cross of two narrow boxes: close enough to walk around, and nothing to stand on.
        constexpr float kWide = 0.92f;
        constexpr float kNarrow = 0.5f;
        AddBox(shape.center, axes, half * Vec3{kWide, 1, kNarrow}, false);
        AddBox(shape.center, axes, half * Vec3{kNarrow, 1, kWide}, false);
    }

private:
    void AddBox(Vec3 center, const glm::mat3& axes, Vec3 half, bool bearsWalkers) {
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 across = axes[(axis + 1) % 3] * half[(axis + 1) % 3];
            const Vec3 along = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
            for (const Vec3& normal : {axes[axis], -axes[axis]}) {
                // Opposite faces share `across` and `along` and so wind differently, which does
                // not matter because the area is decided from `normal`, not from the triangles.
                const bool walkable = bearsWalkers && normal.y >= leastUpness;
                AddFace(center + normal * half[axis], across, along, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
            }
        }
    }

    void AddFace(Vec3 middle, Vec3 across, Vec3 along, unsigned char area) {
        const std::array corners{middle - across - along, middle + across - along, middle + across + along,
                                 middle - across + along};
        // Where two faces end at nearly the same height, the cell is walkable if either is.
        constexpr int kMergeCells = 4;
        for (std::size_t second : {1, 2}) {
            rcRasterizeTriangle(&context, glm::value_ptr(corners[0]), glm::value_ptr(corners[second]),
                                glm::value_ptr(corners[second + 1]), area, field, kMergeCells);
        }
    }

    rcContext& context;
    rcHeightfield& field;
    float leastUpness;
};

bool IsUprightBox(const Shape& shape) {
    return shape.kind == ShapeKind::Box && std::abs((shape.rotation * Vec3{0, 1, 0}).y) > kUprightCosine;
}

/// Recast sees only faces, so the floor inside a tall box would pass for a closed room.
void RemoveInsides(rcCompactHeightfield& field, const rcConfig& tile, const NavigationSettings& settings,
                   std::span<const Shape> solids) {
    const float lid = settings.crawlingHeight / 2;
    for (Shape inside : solids) {
        if (inside.halfExtents.y < lid || !IsUprightBox(inside) || !ReachesInto(tile, inside)) continue;
        // Lowers the top by `lid` and leaves the bottom: with a crawling height of 1, a box from 0
        // to 2 is marked from 0 to 1.5, so its own top stays walkable.
        inside.center.y -= lid / 2;
        inside.halfExtents.y -= lid / 2;
        MarkFootprint(field, inside, 0, 0, RC_NULL_AREA);
    }
}

/// Leaves only the cells that have standing height or lie in a crawl space.
void RequireHeadroom(rcCompactHeightfield& field, const rcConfig& tile, const NavigationSettings& settings,
                     std::span<const Shape> crawlSpaces) {
    const std::span areas{field.areas, static_cast<std::size_t>(field.spanCount)};
    for (const Shape& space : crawlSpaces) {
        if (!ReachesInto(tile, space, settings.agentRadius)) continue;
        MarkFootprint(field, space, settings.agentRadius, settings.crawlingHeight, kCrawlArea);
    }
    // Earlier steps ask only for `walkableHeight`, which `SharedConfig` takes from the crawling
    // height; standing height is checked here. At 2 over cells of 0.025 that is 80 cells.
    const auto standingCells = static_cast<unsigned>(settings.standingHeight / tile.ch);
    for (std::size_t cell = 0; cell < areas.size(); ++cell) {
        if (areas[cell] == kCrawlArea) {
            areas[cell] = RC_WALKABLE_AREA;
        } else if (field.spans[cell].h < standingCells) {
            areas[cell] = RC_NULL_AREA;
        }
    }
}

}  // namespace

bool ReachesInto(const rcConfig& tile, const Shape& shape, float margin) {
    const Vec3 half = shape.WorldHalfExtents() + margin;
    const Vec3 low = shape.center - half;
    const Vec3 high = shape.center + half;
    // Height plays no part, and a shape that merely touches the border stays out.
    return low.x < tile.bmax[0] && high.x > tile.bmin[0] && low.z < tile.bmax[2] && high.z > tile.bmin[2];
}

GroundField SurveyGround(const rcConfig& tile, const NavigationSettings& settings, const Terrain& terrain) {
    rcContext context{false};
    rcHeightfield faces;
    if (!rcCreateHeightfield(&context, faces, tile.width, tile.height, tile.bmin, tile.bmax, tile.cs, tile.ch)) {
        return nullptr;
    }
    Rasteriser rasteriser{context, faces, tile};
    for (const Shape& solid : terrain.solids) {
        if (ReachesInto(tile, solid)) rasteriser.Add(solid);
    }
    // This filter can make spans walkable again, so the two that forbid spans have to follow it.
    rcFilterLowHangingWalkableObstacles(&context, tile.walkableClimb, faces);
    rcFilterLedgeSpans(&context, tile.walkableHeight, tile.walkableClimb, faces);
    rcFilterWalkableLowHeightSpans(&context, tile.walkableHeight, faces);
    if (rcGetHeightFieldSpanCount(&context, faces) == 0) return nullptr;

    auto field = std::make_unique<rcCompactHeightfield>();
    if (!rcBuildCompactHeightfield(&context, tile.walkableHeight, tile.walkableClimb, faces, *field)) return nullptr;
    RemoveInsides(*field, tile, settings, terrain.solids);
    RequireHeadroom(*field, tile, settings, terrain.crawlSpaces);
    // Erosion comes last so that the cells just struck out also push the walkable ground back by
    // the agent's radius.
    if (!rcErodeWalkableArea(&context, tile.walkableRadius, *field)) return nullptr;
    return field;
}

void MarkFootprint(rcCompactHeightfield& field, const Shape& shape, float margin, float below, unsigned char area) {
    const Vec3 worldHalf = shape.WorldHalfExtents();
    // For a tilted or round shape the world box, unturned, stands in for the outline.
    const bool upright = IsUprightBox(shape);
    const Quat turn = upright ? shape.rotation : Quat{1, 0, 0, 0};
    const Vec3 half = (upright ? shape.halfExtents : worldHalf) + margin;
    const Vec3 across = turn * Vec3{half.x, 0, 0};
    const Vec3 along = turn * Vec3{0, 0, half.z};
    const std::array outline{shape.center - across - along, shape.center + across - along,
                             shape.center + across + along, shape.center - across + along};

    rcContext context{false};
    // Recast compares the height of a cell's floor and skips cells that are already null, so a
    // crawl space cannot create ground. With `below` at 1, a shape from 0.8 to 2 still marks a
    // floor at 0.
    rcMarkConvexPolyArea(&context, glm::value_ptr(outline[0]), static_cast<int>(outline.size()),
                         shape.center.y - worldHalf.y - below, shape.center.y + worldHalf.y, area, field);
}

}  // namespace vorn::detail
