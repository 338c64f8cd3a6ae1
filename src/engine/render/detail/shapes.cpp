/*
 * Builds the triangle patches of boxes, wedges, extrusions and lathed surfaces. Flat shapes reach
 * `AddFlatPatch`, directly or through `AddFace` and `AddTiledFace`, while `AddLathe` fills one
 * curved patch by itself. Both ways end in `Orient`, which settles the winding from the vertex
 * normals, so the shape methods may list corners either way round as long as their normals are
 * right. Vertices carry two sets of texture coordinates: `metres` for textures that repeat at a
 * fixed size, and `fitted`, from 0 to 1, for a picture stretched over the whole.
 */
#include "engine/render/detail/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vorn::detail {
namespace {

// Lengths below this count as zero, and divisors are raised to at least this much.
constexpr float kTiny = 1e-6f;
/// Beyond this a face (a distant backdrop, say) simply gets larger tiles.
constexpr float kMaxTilesAcross = 24;

Vec3 UnitAxis(int axis) {
    Vec3 unit{0};
    unit[axis] = 1;
    return unit;
}

// Positive when `b` lies counter-clockwise of `a`: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Triangles that all share corner 0, so the polygon must be convex. Four corners give 0 1 2 and 0
// 2 3; fewer than three give nothing.
std::vector<std::uint32_t> Fan(std::size_t cornerCount) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t index = 2; index < cornerCount; ++index) indices.insert(indices.end(), {0, index - 1, index});
    return indices;
}

/// Turns every triangle to the side of its normals, and drops those without area (at the poles of a sphere).
void Orient(Patch& patch) {
    std::vector<std::uint32_t> kept;
    for (std::size_t first = 0; first + 2 < patch.indices.size(); first += 3) {
        const MeshVertex& a = patch.vertices[patch.indices[first]];
        const MeshVertex& b = patch.vertices[patch.indices[first + 1]];
        const MeshVertex& c = patch.vertices[patch.indices[first + 2]];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        // The length of the cross product is twice the area of the triangle, and the limit works
        // out at 1e-9.
        if (glm::length(area) < kTiny * 1e-3f) continue;
        // The three normals are summed because they differ on a curved surface. Only the sign
        // matters, so the sum need not be normalized.
        const bool agrees = glm::dot(area, a.normal + b.normal + c.normal) > 0;
        // Swapping the last two corners reverses the winding.
        kept.insert(kept.end(), {patch.indices[first], patch.indices[first + (agrees ? 1 : 2)],
                                 patch.indices[first + (agrees ? 2 : 1)]});
    }
    patch.indices = std::move(kept);
}

/// Ear clipping of a counter-clockwise outline. One that crosses itself yields the ears it has.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0u);
    std::vector<std::uint32_t> indices;
    // `misses` counts the corners refused in a row. Once it reaches the number that remain, a full
    // round has found no ear and the loop gives up, which is what ends it for an outline that
    // crosses itself. For the square 0 1 2 3 the ears are 3 0 1 and 1 2 3.
    for (std::size_t tip = 0, misses = 0; remaining.size() >= 3 && misses < remaining.size(); ++tip) {
        tip %= remaining.size();
        const std::uint32_t before = remaining[(tip + remaining.size() - 1) % remaining.size()];
        const std::uint32_t after = remaining[(tip + 1) % remaining.size()];
        const Vec2 a = outline[before];
        const Vec2 b = outline[remaining[tip]];
        const Vec2 c = outline[after];
        const auto isInside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // Compared by place and not by index, so that a repeated point does not block an ear
            // whose corner it shares.
            if (p == a || p == b || p == c) return false;
            return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
        };
        // Below zero the corner bends inwards. A straight corner gives exactly zero and may be
        // clipped, which uses up points along a straight side; `Orient` later drops its flat
        // triangle.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(remaining, isInside)) {
            ++misses;
            continue;
        }
        indices.insert(indices.end(), {before, remaining[tip], after});
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return indices;
}

/// One circle of a spun profile.
struct Ring {
    Vec2 point;
    Vec2 normal;
    // Length of the scaled profile from its start up to this ring, used as the texture's v in
    // metres.
    float distance;
};

/// A ring for each point of the profile, and two for a crease.
std::vector<Ring> MakeRings(std::span<const Vec2> profile, float creaseAngle, Vec2 scale) {
    std::vector<Ring> rings;
    float distance = 0;
    for (std::size_t index = 0; index + 1 < profile.size(); ++index) {
        const Vec2 step = profile[index + 1] - profile[index];
        // A repeated point has no direction, and normalizing its step would divide by zero.
        if (glm::length(step) < kTiny) continue;
        // A step straight up, (0, 1), gets the normal (1, 0), away from the axis.
        const Vec2 normal = glm::normalize(Vec2{step.y, -step.x});
        // The last ring ends the previous step and still has that step's own normal. A gentle bend
        // blends the two normals in that ring; a sharp one starts a second ring at the same point
        // and distance. The profile (1, 0), (1, 1), (0, 1) turns by 90 degrees, so at 40 degrees
        // it gives four rings, two of them at (1, 1).
        if (!rings.empty() && glm::dot(rings.back().normal, normal) > std::cos(glm::radians(creaseAngle))) {
            rings.back().normal = glm::normalize(rings.back().normal + normal);
        } else {
            rings.push_back({profile[index], normal, distance});
        }
        distance += glm::length(step * scale);
        rings.push_back({profile[index + 1], normal, distance});
    }
    return rings;
}

}  // namespace

std::pair<Vec3, Vec3> FaceAxes(Vec3 normal) {
    // `normal` must have unit length. Close to vertical its cross product with Y shrinks towards
    // zero and gives no usable direction, so X stands in. For (0, 1, 0) the second axis then comes
    // out as (0, 0, 1).
    const Vec3 right = std::abs(normal.y) > 0.999f ? Vec3{1, 0, 0} : glm::normalize(glm::cross(normal, Vec3{0, 1, 0}));
    return {right, glm::cross(right, normal)};
}

void ShapeBuilder::AddBox(Vec3 min, Vec3 max) {
    const Vec3 size = max - min;
    // Each axis gives two opposite faces with the same edges, one at `min` and one moved across by
    // the size. A box without thickness along one axis keeps just the two faces across that axis.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal = UnitAxis(axis);
        const Vec3 across = UnitAxis((axis + 1) % 3) * size;
        const Vec3 along = UnitAxis((axis + 2) % 3) * size;
        AddTiledFace(min, across, along, -normal);
        AddTiledFace(min + normal * size, across, along, normal);
    }
}

void ShapeBuilder::AddBevelledBox(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // A bevel larger than half the shortest side would push the points past the middle of the box.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Each corner of the box becomes three points, one on each of the faces that meet there.
    const auto point = [&](Vec3 corner, int face) { return corner * (half - bevel + UnitAxis(face) * bevel); };

    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3;
        const int third = (axis + 2) % 3;
        const Vec3 u = UnitAxis(second);
        const Vec3 v = UnitAxis(third);
        for (const Vec3& out : {UnitAxis(axis), -UnitAxis(axis)}) {
            AddFace({point(out - u - v, axis), point(out + u - v, axis), point(out + u + v, axis),
                     point(out - u + v, axis)},
                    out);
            // Only the edges towards `u` are made here. Over three axes and two sides that makes
            // each of the twelve edges once, as those towards `v` come up when `second` is the
            // axis.
            for (const Vec3& edge : {out + u, out - u}) {
                AddFace(
                    {point(edge - v, axis), point(edge + v, axis), point(edge + v, second), point(edge - v, second)},
                    edge);
            }
        }
    }
    // The bits of the counter are the signs of the corner: 5 is (1, -1, 1).
    for (int bits = 0; bits < 8; ++bits) {
        const Vec3 corner{(bits & 1) != 0 ? 1 : -1, (bits & 2) != 0 ? 1 : -1, (bits & 4) != 0 ? 1 : -1};
        AddFace({point(corner, 0), point(corner, 1), point(corner, 2)}, corner);
    }
}

void ShapeBuilder::AddQuad(Vec2 size) {
    AddTiledFace(Vec3{size * -0.5f, 0}, {size.x, 0, 0}, {0, size.y, 0}, {0, 0, -1});
}

void ShapeBuilder::AddWedge(Vec3 size) {
    const auto at = [&](float x, float y, float z) { return Vec3{x, y, z} * size * 0.5f; };
    AddFace({at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1)}, {0, -1, 0});
    AddFace({at(-1, -1, 1), at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1)}, {0, 0, 1});
    // The slope. The vector given only tells which side is out; the true normal follows from the
    // corners, whatever the proportions.
    AddFace({at(-1, -1, -1), at(1, -1, -1), at(1, 1, 1), at(-1, 1, 1)}, {0, 1, -1});
    for (const float side : {-1.0f, 1.0f}) AddFace({at(side, -1, -1), at(side, -1, 1), at(side, 1, 1)}, {side, 0, 0});
}

void ShapeBuilder::AddExtrusion(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    float area = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Sums up twice the signed area, which is negative for a clockwise outline. Both
        // `Triangulate` and the outward directions of the walls rely on counter-clockwise order.
        area += Cross(points[index], points[(index + 1) % points.size()]);
    }
    if (area < 0) std::ranges::reverse(points);

    const float half = depth * 0.5f;
    // One triangulation serves both caps, since `Orient` turns the triangles of the cap that faces
    // the other way.
    const std::vector<std::uint32_t> capIndices = Triangulate(points);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> cap;
        for (const Vec2& point : points) cap.emplace_back(point, side * half);
        AddFlatPatch(cap, capIndices, {0, 0, side}, cap);
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 a = points[index];
        const Vec2 b = points[(index + 1) % points.size()];
        AddFace({{a, -half}, {b, -half}, {b, half}, {a, half}}, {b.y - a.y, a.x - b.x, 0});
    }
}

void ShapeBuilder::AddLathe(std::span<const Vec2> profile, const Spin& spin) {
    // Normals are divided by the scale further down, so no part of it may be zero.
    const Vec3 scale = glm::max(spin.scale, Vec3{kTiny});
    const float radialScale = (scale.x + scale.z) * 0.5f;
    const std::vector<Ring> rings = MakeRings(profile, spin.creaseAngle, {radialScale, scale.y});
    if (rings.empty()) return;

    Vec2 low = rings.front().point;
    Vec2 high = low;
    for (const Ring& ring : rings) {
        low = glm::min(low, ring.point);
        high = glm::max(high, ring.point);
    }
    const float sweep = glm::radians(spin.degrees);
    // The radius counts from the axis and not from the smallest ring, so the middle of a flat lid
    // falls on the middle of the picture.
    const Vec2 span = glm::max(Vec2{high.x, high.y - low.y}, Vec2{kTiny});

    Patch& patch = patches.emplace_back();
    for (const Ring& ring : rings) {
        // A ring whose normal points straight up or down belongs to a lid, which is textured from
        // above instead of wrapped around.
        const bool flat = std::abs(ring.normal.x) < kTiny;
        // One vertex more than there are segments: at 360 degrees the first and last share a place
        // but need u at both 0 and 1. `segments` must be at least 1, as the fraction divides by
        // it.
        for (int segment = 0; segment <= spin.segments; ++segment) {
            // The sweep is centred on -Z, so that the seam is at the back and a fitted picture faces front.
            const float fraction = static_cast<float>(segment) / static_cast<float>(spin.segments);
            const float angle = (fraction - 0.5f) * sweep;
            const Vec3 out{std::sin(angle), 0, -std::cos(angle)};
            const Vec3 position = (out * ring.point.x + Vec3{0, ring.point.y, 0}) * scale;
            MeshVertex& vertex = patch.vertices.emplace_back();
            vertex.position = position;
            // Normals are divided by the scale where positions are multiplied, which keeps them
            // perpendicular to the squeezed surface.
            vertex.normal = glm::normalize((out * ring.normal.x + Vec3{0, ring.normal.y, 0}) / scale);
            if (flat) {
                vertex.metres = {position.x, position.z};
                vertex.fitted = Vec2{out.x, out.z} * (0.5f * ring.point.x / span.x) + 0.5f;
            } else {
                // Arc length at the widest radius, used for all rings alike, so that the columns
                // of the texture run straight up the profile.
                vertex.metres = {angle * high.x * radialScale, ring.distance};
                vertex.fitted = {fraction, (ring.point.y - low.y) / span.y};
            }
        }
    }
    const auto stride = static_cast<std::uint32_t>(spin.segments + 1);
    for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring) {
        // Stops one short of the end of the ring, so that no quad runs on into the next ring. With
        // 12 segments the stride is 13 and the first quad is 0, 1, 14, 13. Quads between the two
        // rings of a crease have no area and are dropped by `Orient`.
        for (std::uint32_t a = ring * stride; a + 1 < (ring + 1) * stride; ++a) {
            patch.indices.insert(patch.indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    }
    Orient(patch);
}

void ShapeBuilder::AddFace(std::vector<Vec3> corners, Vec3 outward) {
    // The first three corners decide the plane, so they must not lie on one line. Faces that
    // shrink to nothing, like the edges of a box with a bevel of 0, are left out here.
    const Vec3 area = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::length(area) < kTiny * kTiny) return;
    const Vec3 normal = glm::normalize(glm::dot(area, outward) > 0 ? area : -area);
    AddFlatPatch(corners, Fan(corners.size()), normal, corners);
    patches.back().isConvexQuad = corners.size() == 4;
}

void ShapeBuilder::AddTiledFace(Vec3 corner, Vec3 across, Vec3 along, Vec3 normal) {
    const Face whole{corner, corner + across, corner + across + along, corner + along};
    // A face of 13 by 4 metres gets 3 by 1 tiles. A side of zero length gets no tiles, so nothing
    // is added.
    const Vec2 tiles = glm::min(glm::ceil(Vec2{glm::length(across), glm::length(along)} / kTileSize), kMaxTilesAcross);
    const auto at = [&](int column, int row) {
        // Neighbouring tiles compute their shared corners from the same whole numbers, so the
        // points match exactly and leave no cracks.
        const Vec2 fraction = Vec2{column, row} / tiles;
        return corner + across * fraction.x + along * fraction.y;
    };
    for (int row = 0; row < static_cast<int>(tiles.y); ++row) {
        for (int column = 0; column < static_cast<int>(tiles.x); ++column) {
            const Face tile{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
            // Passing the whole face lets a fitted picture run across all tiles instead of
            // starting again in each.
            AddFlatPatch(tile, Fan(tile.size()), normal, whole);
            patches.back().isConvexQuad = true;
        }
    }
}

void ShapeBuilder::AddFlatPatch(std::span<const Vec3> corners, std::vector<std::uint32_t> indices, Vec3 normal,
                                std::span<const Vec3> wholeFace) {
    const auto [right, up] = FaceAxes(normal);
    const auto project = [&](Vec3 point) { return Vec2{glm::dot(point, right), glm::dot(point, up)}; };
    // Starts inside out, so that the first corner sets both bounds.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec3& corner : wholeFace) {
        low = glm::min(low, project(corner));
        high = glm::max(high, project(corner));
    }

    Patch& patch = patches.emplace_back();
    for (const Vec3& corner : corners) {
        // Only `metres` includes the origin; `fitted` is relative to the bounds of the whole face
        // and does not depend on where the shape stands.
        patch.vertices.push_back({.position = corner,
                                  .normal = normal,
                                  .metres = project(corner + textureOrigin),
                                  .fitted = (project(corner) - low) / glm::max(high - low, Vec2{kTiny})});
    }
    patch.indices = std::move(indices);
    Orient(patch);
}

}  // namespace vorn::detail
