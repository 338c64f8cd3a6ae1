#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <optional>

#include "engine/navigation/detail/ground.h"
#include "engine/navigation/nav_path.h"

namespace vorn::detail {

/// A point on the mesh.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// The polygons that lead from one point of the mesh to another. Valid until the next search.
struct Route {
    std::span<const dtPolyRef> polygons;
    Vec3 end{0};
    bool complete = false;
};

/// A way between two points that the ground does not join.
struct Passage {
    NavLinkEnds ends;
    /// How far from the mesh each end may lie.
    float reach = 0;
    bool twoWay = true;

    bool operator==(const Passage&) const = default;
};

/// The navigation mesh, in square tiles. Each tile keeps its surveyed ground, so that a change of the obstacles or
/// links only has to draw the polygons of the tiles that it touches anew. It also keeps its last few drawings, by the
/// cuts that made them: a door that swings back and forth only redraws a tile the first time it leaves it as it is.
class NavMesh {
public:
    static constexpr int kLongestRoute = 512;

    /// Throws `std::runtime_error` when the terrain is too large to be covered.
    NavMesh(const NavigationSettings& settings, const Terrain& terrain);

    /// Cuts these shapes out of the ground and adds these passages, in place of the earlier ones.
    void Amend(std::span<const Shape> newCuts, std::span<const Passage> newPassages);

    /// The ground that something at this point stands on or is held over.
    std::optional<MeshPoint> GroundAt(Vec3 point) const;
    std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance) const;
    std::optional<Route> FindRoute(const MeshPoint& from, const MeshPoint& to);
    /// Fills the corners and the links of a path.
    void Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, NavPath& path) const;

    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter& Filter() const { return filter; }

private:
    /// The tile as Detour takes it, drawn with these cuts. Empty when nothing in the tile can be walked.
    struct Drawing {
        std::vector<Shape> cuts;
        std::vector<unsigned char> data;
    };

    struct Tile {
        int column = 0;
        int row = 0;
        rcConfig config{};
        GroundField ground;
        bool outdated = true;
        /// The most recently used first.
        std::vector<Drawing> drawings;
    };

    void LayOutTiles(const Terrain& terrain);
    void Outdate(const Shape& shape, float margin);
    void Outdate(const Passage& passage);
    void Redraw(Tile& tile);
    std::vector<unsigned char> Draw(Tile& tile, std::span<const Shape> tileCuts);
    std::vector<unsigned char> Compose(const Tile& tile, rcPolyMesh& polygons, const rcPolyMeshDetail& relief) const;
    void Install(std::span<const unsigned char> data);
    std::optional<MeshPoint> NearestWithin(Vec3 center, Vec3 halfExtents) const;

    const NavigationSettings& settings;
    std::vector<Tile> tiles;
    std::vector<Shape> cuts;
    std::vector<Passage> passages;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, kLongestRoute> route{};
};

}  // namespace vorn::detail
