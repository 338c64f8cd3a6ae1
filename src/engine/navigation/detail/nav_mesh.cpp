/*
 * Builds a Detour mesh out of square tiles and answers position and route queries on it. The
 * constructor lays out the tiles and surveys the ground of each once, which is the costly part;
 * polygons enter the mesh only through `Amend`. That compares the new cuts and passages with those
 * held, flags the tiles they touch and has `Redraw` swap each for a remembered or a new drawing. A
 * new one goes through `Draw`, which cuts the surveyed ground, and `Compose`, which packs it for
 * Detour; `Install` hands a copy to the mesh.
 */
#include "engine/navigation/detail/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace vorn::detail {
namespace {

constexpr int kTileCells = 48;
constexpr float kCellHeight = 0.025f;
/// Detour has 22 bits to number the tiles and the polygons of each.
constexpr int kMostTiles = 1 << 12;
// 4096 tiles take 12 bits and 1024 polygons take 10, which uses up all 22: raising one means
// lowering the other.
constexpr int kMostPolygonsPerTile = 1 << 10;
constexpr int kMostSearchNodes = 8192;
constexpr int kMostCorners = 256;
constexpr unsigned short kWalkableFlag = 1;
/// Patches of ground smaller than this, in square metres, are the tops of furniture.
constexpr float kSmallestIsland = 1;
constexpr float kSmallestRegion = 6;
/// Enough for the doors that share a tile to stand open and shut in any way.
constexpr std::size_t kRememberedDrawings = 4;

rcConfig SharedConfig(const NavigationSettings& settings) {
    // Fields not set below stay zero; for `maxEdgeLen` that means long outline edges are not
    // split.
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = kCellHeight;
    config.walkableSlopeAngle = settings.steepestSlope;
    // Crawling height is the least that any ground needs; `SurveyGround` demands standing height
    // later, outside the crawl spaces.
    config.walkableHeight = static_cast<int>(std::lround(settings.crawlingHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::lround(settings.stepHeight / config.ch));
    // Rounded up so that clearance never falls short: a radius of 0.3 on cells of 0.125 is 2.4 and
    // becomes 3.
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxSimplificationError = 1;
    // Areas are counted in cells: with cells of 0.125, one square metre is 64 cells and six are
    // 384.
    config.minRegionArea = static_cast<int>(kSmallestIsland / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(kSmallestRegion / (config.cs * config.cs));
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = kTileCells;
    // The border lets erosion and outlines at a tile's edge take in what lies just beyond it. A
    // radius of 3 cells gives a border of 6 and a grid 48 + 12 = 60 cells wide.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.height = config.tileSize + 2 * config.borderSize;
    config.detailSampleDist = 0.5f;
    config.detailSampleMaxError = 0.1f;
    return config;
}

/// Calls `visit` with every item that only one of two lists holds.
template <class T>
void ForEachDifference(std::span<const T> before, std::span<const T> after, auto visit) {
    // Compares by membership, not by count, so a second copy of an item is no difference. An item
    // that moved is visited twice, once as it was and once as it is, which outdates the tiles it
    // left as well as those it entered.
    const auto visitMissing = [&](std::span<const T> items, std::span<const T> others) {
        for (const T& item : items) {
            if (std::ranges::find(others, item) == others.end()) visit(item);
        }
    };
    visitMissing(before, after);
    visitMissing(after, before);
}

/// Passages as the parallel arrays that Detour takes. It keeps those that start in the tile being built.
class PassageTable {
public:
    explicit PassageTable(std::span<const Passage> passages)
        : flags(passages.size(), kWalkableFlag), areas(passages.size(), RC_WALKABLE_AREA) {
        for (const Passage& passage : passages) {
            ends.push_back(passage.ends);
            reaches.push_back(passage.reach);
            directions.push_back(passage.twoWay ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    void AddTo(dtNavMeshCreateParams& tile) const {
        if (ends.empty()) return;
        // Detour reads six floats per passage from here, so `NavLinkEnds` has to be exactly
        // `start` followed by `end`. The pointers lead into this table, which must outlive the
        // call that reads them.
        tile.offMeshConVerts = glm::value_ptr(ends.front().start);
        tile.offMeshConRad = reaches.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConDir = directions.data();
        tile.offMeshConCount = static_cast<int>(ends.size());
    }

private:
    std::vector<NavLinkEnds> ends;
    std::vector<float> reaches;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
};

bool DrawPolygons(const rcConfig& config, rcCompactHeightfield& ground, rcPolyMesh& polygons,
                  rcPolyMeshDetail& relief) {
    rcContext context{false};
    rcContourSet outlines;
    // Each step needs the result of the one before, and the first failure ends the chain. A tile
    // whose ground is cut away entirely also ends here, as false. Monotone regions need no
    // distance field built beforehand.
    const bool drawn =
        rcBuildRegionsMonotone(&context, ground, config.borderSize, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, ground, config.maxSimplificationError, config.maxEdgeLen, outlines) &&
        outlines.nconts > 0 && rcBuildPolyMesh(&context, outlines, config.maxVertsPerPoly, polygons) &&
        polygons.npolys > 0 &&
        rcBuildPolyMeshDetail(&context, polygons, ground, config.detailSampleDist, config.detailSampleMaxError, relief);
    if (!drawn) return false;
    // Recast lifts the relief by a cell, which would make agents hover.
    for (int vertex = 0; vertex < relief.nverts; ++vertex) relief.verts[vertex * 3 + 1] -= config.ch;
    return true;
}

}  // namespace

NavMesh::NavMesh(const NavigationSettings& settings, const Terrain& terrain) : settings(settings) {
    LayOutTiles(terrain);
    for (Tile& tile : tiles) tile.ground = SurveyGround(tile.config, settings, terrain);
    // A tile without ground can never gain any, since cuts only take away.
    std::erase_if(tiles, [](const Tile& tile) { return !tile.ground; });
}

void NavMesh::LayOutTiles(const Terrain& terrain) {
    // Starts at a real solid, not at zero, so that a level far from the origin does not stretch to
    // it.
    Vec3 low = terrain.solids.empty() ? Vec3{0} : terrain.solids.front().center;
    Vec3 high = low;
    for (const Shape& solid : terrain.solids) {
        low = glm::min(low, solid.center - solid.WorldHalfExtents());
        high = glm::max(high, solid.center + solid.WorldHalfExtents());
    }
    // Whole metres fall on cell borders, so a doorway keeps its width and a floor its height.
    low = glm::floor(low);

    const rcConfig shared = SharedConfig(settings);
    const float side = kTileCells * shared.cs;
    // With a side of 6, an extent of 13 gives floor(2.17) + 1 = 3 tiles.
    const Vec3 counts = glm::floor((high - low) / side) + 1.0f;
    // Written as a negated <= so that a count that is not a number is refused too. Recast stores
    // span heights in 13 bits, so 8191 cells of 0.025 limit the height to about 204 metres.
    if (!(counts.x * counts.z <= kMostTiles) || high.y - low.y > RC_SPAN_MAX_HEIGHT * shared.ch) {
        throw std::runtime_error("the level's colliders spread too far for a navigation mesh");
    }

    const float border = static_cast<float>(shared.borderSize) * shared.cs;
    for (int row = 0; row < static_cast<int>(counts.z); ++row) {
        for (int column = 0; column < static_cast<int>(counts.x); ++column) {
            Tile& tile = tiles.emplace_back(Tile{.column = column, .row = row, .config = shared, .ground = nullptr});
            const Vec3 corner = low + Vec3{column, 0, row} * side;
            dtVset(tile.config.bmin, corner.x - border, low.y, corner.z - border);
            dtVset(tile.config.bmax, corner.x + side + border, high.y + 1, corner.z + side + border);
        }
    }

    dtNavMeshParams layout{{low.x, low.y, low.z}, side, side, static_cast<int>(tiles.size()), kMostPolygonsPerTile};
    if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, kMostSearchNodes))) {
        throw std::runtime_error("the navigation mesh could not be set up");
    }
}

void NavMesh::Amend(std::span<const Shape> newCuts, std::span<const Passage> newPassages) {
    // The old lists are compared before they are replaced, and both are replaced before any
    // `Redraw`, because `Redraw` reads `cuts` and `Compose` reads `passages`.
    ForEachDifference<Shape>(cuts, newCuts, [&](const Shape& cut) { Outdate(cut, settings.agentRadius); });
    bool passagesChanged = false;
    ForEachDifference<Passage>(passages, newPassages, [&](const Passage& passage) {
        Outdate(passage);
        passagesChanged = true;
    });
    // Detour keeps the passages that start in a tile in its drawing, and which of them do is cheaper to redraw than
    // to tell.
    if (passagesChanged) {
        // Drawings are looked up by their cuts alone, so one with old passages would still match.
        // Tiles that are not outdated keep what is installed in the mesh.
        for (Tile& tile : tiles) tile.drawings.clear();
    }
    cuts.assign(newCuts.begin(), newCuts.end());
    passages.assign(newPassages.begin(), newPassages.end());
    for (Tile& tile : tiles) {
        if (tile.outdated) Redraw(tile);
    }
}

// For cuts the margin must match the one in `Redraw` and `Draw`, or a tile touched only by the
// grown footprint would keep its old polygons.
void NavMesh::Outdate(const Shape& shape, float margin) {
    for (Tile& tile : tiles) {
        if (ReachesInto(tile.config, shape, margin)) tile.outdated = true;
    }
}

void NavMesh::Outdate(const Passage& passage) {
    // Detour reserves room for a passage in the tiles of both its ends.
    Outdate(Shape::Sphere(passage.ends.start, 0), 0);
    Outdate(Shape::Sphere(passage.ends.end, 0), 0);
}

void NavMesh::Redraw(Tile& tile) {
    tile.outdated = false;
    // Detour refuses a tile where one already stands, so the old one goes first. When none is
    // there, the reference is 0 and the call does nothing.
    mesh.removeTile(mesh.getTileRefAt(tile.column, tile.row, 0), nullptr, nullptr);

    std::vector<Shape> tileCuts;
    for (const Shape& cut : cuts) {
        if (ReachesInto(tile.config, cut, settings.agentRadius)) tileCuts.push_back(cut);
    }
    // Cuts mark cells in any order alike, and obstacles join and leave the list in any order.
    const auto drawing = std::ranges::find_if(
        tile.drawings, [&](const Drawing& earlier) { return std::ranges::is_permutation(earlier.cuts, tileCuts); });
    if (drawing != tile.drawings.end()) {
        // The front is the drawing used last: finding C in A, B, C gives C, A, B. The one dropped
        // below is therefore the one unused for longest.
        std::rotate(tile.drawings.begin(), drawing, drawing + 1);
    } else {
        if (tile.drawings.size() == kRememberedDrawings) tile.drawings.pop_back();
        std::vector<unsigned char> data = Draw(tile, tileCuts);
        tile.drawings.insert(tile.drawings.begin(), Drawing{std::move(tileCuts), std::move(data)});
    }
    Install(tile.drawings.front().data);
}

std::vector<unsigned char> NavMesh::Draw(Tile& tile, std::span<const Shape> tileCuts) {
    rcCompactHeightfield& ground = *tile.ground;
    // The ground is surveyed only once, so the cuts are marked in it directly and its areas are
    // put back afterwards.
    const std::vector<unsigned char> uncut(ground.areas, ground.areas + ground.spanCount);
    // Erosion was done during the survey, so a cut has to bring the agent's radius itself.
    // Reaching down by the crawling height also closes the floor under something that hangs too
    // low to crawl beneath.
    for (const Shape& cut : tileCuts)
        MarkFootprint(ground, cut, settings.agentRadius, settings.crawlingHeight, RC_NULL_AREA);

    rcPolyMesh polygons;
    const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> relief{rcAllocPolyMeshDetail(),
                                                                                    rcFreePolyMeshDetail};
    const bool drawn = DrawPolygons(tile.config, ground, polygons, *relief);
    // Put back before `Compose`, which can throw, so that the cuts do not linger in the ground.
    std::ranges::copy(uncut, ground.areas);
    // An empty drawing is remembered like any other, and `Install` adds nothing for it.
    return drawn ? Compose(tile, polygons, *relief) : std::vector<unsigned char>{};
}

std::vector<unsigned char> NavMesh::Compose(const Tile& tile, rcPolyMesh& polygons,
                                            const rcPolyMeshDetail& relief) const {
    // Recast leaves these flags at zero, and a Detour filter passes over polygons that have none
    // of the flags it includes.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.detailMeshes = relief.meshes;
    source.detailVerts = relief.verts;
    source.detailVertsCount = relief.nverts;
    source.detailTris = relief.tris;
    source.detailTriCount = relief.ntris;
    // These three are in metres, unlike their namesakes in `rcConfig`, which count cells.
    source.walkableHeight = settings.standingHeight;
    source.walkableRadius = settings.agentRadius;
    source.walkableClimb = settings.stepHeight;
    source.tileX = tile.column;
    source.tileY = tile.row;
    // Recast has already taken the border off these bounds; those in `tile.config` still include
    // it.
    dtVcopy(source.bmin, polygons.bmin);
    dtVcopy(source.bmax, polygons.bmax);
    source.cs = polygons.cs;
    source.ch = polygons.ch;
    source.buildBvTree = true;
    const PassageTable table{passages};
    table.AddTo(source);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&source, &data, &size))
        throw std::runtime_error("a tile of the navigation mesh is too intricate");
    std::vector<unsigned char> composed(data, data + size);
    dtFree(data);
    return composed;
}

void NavMesh::Install(std::span<const unsigned char> data) {
    if (data.empty()) return;
    // Detour links the tile in place, so it gets a copy of its own.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::ranges::copy(data, copy);
    // `DT_TILE_FREE_DATA` hands the copy to the mesh, which frees it when the tile is removed. If
    // adding fails, it still belongs to this method.
    if (dtStatusFailed(mesh.addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(copy);
        throw std::runtime_error("a tile of the navigation mesh is too intricate");
    }
}

std::optional<MeshPoint> NavMesh::GroundAt(Vec3 point) const {
    constexpr float kUnderfoot = 0.5f;
    // The wider search below measures nearness from the middle of its box, 0.85 under the point,
    // so without this first try a lower floor could win over the one right here.
    if (const auto underfoot = NearestWithin(point, Vec3{kUnderfoot})) return underfoot;
    // Things are held above the ground, not below it: a point near a ceiling must not count for the next storey.
    constexpr float kDeepest = 2.2f;
    constexpr float kWidest = 1;
    // Gives (2.2 + 0.5) / 2 = 1.35, and the box runs from 0.5 above the point to 2.2 below it: for
    // a point at height 3, from 3.5 down to 0.8.
    const float halfDepth = (kDeepest + kUnderfoot) / 2;
    return NearestWithin(point + Vec3{0, kUnderfoot - halfDepth, 0}, {kWidest, halfDepth, kWidest});
}

std::optional<MeshPoint> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    // Detour counts tiles in integers, so the reach has to stay within them.
    const float reach = std::min(maxDistance, kTileCells * settings.cellSize * std::sqrt(float{kMostTiles}));
    const std::optional<MeshPoint> nearest = NearestWithin(point, Vec3{reach});
    // The search box is a cube, whose corners lie farther away than `maxDistance`.
    if (!nearest || glm::distance(nearest->position, point) > maxDistance) return std::nullopt;
    return nearest;
}

std::optional<MeshPoint> NavMesh::NearestWithin(Vec3 center, Vec3 halfExtents) const {
    MeshPoint found;
    query.findNearestPoly(glm::value_ptr(center), glm::value_ptr(halfExtents), &filter, &found.polygon,
                          glm::value_ptr(found.position));
    // Detour picks polygons whose bounds touch the box, so the nearest point on one can still lie
    // outside it.
    if (found.polygon == 0 || glm::any(glm::greaterThan(glm::abs(found.position - center), halfExtents))) {
        return std::nullopt;
    }
    return found;
}

std::optional<Route> NavMesh::FindRoute(const MeshPoint& from, const MeshPoint& to) {
    int count = 0;
    // Without a way through, or when `kLongestRoute` fills up, Detour still gives the polygons
    // that lead closest to the goal. Each call overwrites `route`, so spans into it last only
    // until the next one.
    query.findPath(from.polygon, to.polygon, glm::value_ptr(from.position), glm::value_ptr(to.position), &filter,
                   route.data(), &count, kLongestRoute);
    std::span<const dtPolyRef> polygons{route.data(), static_cast<std::size_t>(count)};
    if (!polygons.empty() && mesh.getOffMeshConnectionByRef(polygons.back()) != nullptr) {
        polygons = polygons.first(polygons.size() - 1);  // nobody stops halfway up a ladder
    }
    if (polygons.empty()) return std::nullopt;

    Route found{polygons, to.position, polygons.back() == to.polygon};
    if (!found.complete) {
        // The goal lies off the last polygon, so the route ends at the point of that polygon
        // closest to it.
        query.closestPointOnPoly(polygons.back(), glm::value_ptr(to.position), glm::value_ptr(found.end), nullptr);
    }
    return found;
}

void NavMesh::Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, NavPath& path) const {
    std::array<Vec3, kMostCorners> corners;
    std::array<unsigned char, kMostCorners> kinds;
    int count = 0;
    // At most `kMostCorners` corners are written; a longer path is cut off after them.
    query.findStraightPath(glm::value_ptr(from), glm::value_ptr(to), polygons.data(), static_cast<int>(polygons.size()),
                           glm::value_ptr(corners[0]), kinds.data(), nullptr, &count, kMostCorners);
    path.corners.assign(corners.begin(), corners.begin() + count);
    path.linkStarts.clear();
    for (std::size_t corner = 0; corner < path.corners.size(); ++corner) {
        // The flag sits on the corner where a passage begins, so these indices tell where the path
        // leaves the ground polygons.
        if ((kinds[corner] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) path.linkStarts.push_back(corner);
    }
}

}  // namespace vorn::detail
