#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_geometry.h"

namespace vorn::detail {

/// A coarse depth picture of a view's walls, floors and doors, which tells what is hidden behind them. In a house that
/// is nearly everything, and it needs no portals or other help from the level.
class OcclusionBuffer {
public:
    OcclusionBuffer();

    void Begin(const Mat4& viewProjection, Vec3 eye, float nearClip);
    void AddOccluder(const Face& face);
    /// Call after the last occluder and before the first `Hides`.
    void Finish();

    /// Whether any of the box may lie within the view. It works from `Begin` on.
    bool InView(const Bounds& box) const;
    bool Hides(const Bounds& box) const;

private:
    /// Calls `visit(row, firstColumn, lastColumn, nearness at column 0, its step)` for the rows that the face covers.
    template <typename Visit>
    void Scan(const Face& face, Visit visit) const;
    bool HidesEachFace(const Bounds& box) const;
    Vec3 ToScreen(const Vec4& clip) const;

    Mat4 viewProjection{1};
    std::array<Vec4, 6> planes{};
    Vec3 eye{};
    float nearClip = 0;
    /// 1 / depth for each cell, which is linear across a face; 0 where nothing stands.
    std::vector<float> nearness;
    std::vector<float> scratch;
};

}  // namespace vorn::detail
