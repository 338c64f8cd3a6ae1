/*
 * Draws faces as seen from the eye into a coarse grid of 1 / depth and then tells whether a box
 * lies behind them. Begin stores the view and clears the grid, AddOccluder keeps the nearest face
 * in each cell, and Finish lowers each cell to the farthest depth around it. Hides first compares
 * the box's extent on the screen with the grid and may fall back on HidesEachFace. That and
 * AddOccluder share Scan, which clips a face and walks its rows. InView only needs the planes from
 * Begin.
 */
#include "engine/render/detail/occlusion_buffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/detail/boxes.h"
#include "engine/render/detail/polygon.h"

namespace vorn::detail {
namespace {

constexpr int kWidth = 192;
constexpr int kHeight = 108;
constexpr float kHuge = std::numeric_limits<float>::max();
/// Boxes grow by this much, in metres, so that nothing is hidden by its own faces or by the wall it is painted on.
constexpr float kMargin = 0.02f;
/// A box that covers more cells than this is worth testing face by face.
constexpr int kLargeArea = 150;

Vec3 Corner(const Bounds& box, int bits) {
    return {(bits & 1) != 0 ? box.max.x : box.min.x, (bits & 2) != 0 ? box.max.y : box.min.y,
            (bits & 4) != 0 ? box.max.z : box.min.z};
}

/// The corners of each side of a box, clockwise from outside.
constexpr std::array<std::array<int, 4>, 6> kBoxSides{
    {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}}};

/// The first cell whose centre is at or after `place`, from 0 to `count`.
int CellFrom(float place, int count) {
    // Used for both ends of a span, this makes the end exclusive: from 3.2 to 6.7 gives 3 and 7,
    // so cells 3 to 6, whose centres lie within.
    return static_cast<int>(std::ceil(std::clamp(place - 0.5f, 0.0f, static_cast<float>(count))));
}

/// Where a convex outline crosses the height `y`, from left to right.
std::pair<float, float> Crossing(std::span<const Vec3> outline, float y) {
    float left = kHuge;
    float right = -kHuge;
    const Vec3* from = &outline.back();
    for (const Vec3& to : outline) {
        // Treating an end on the line as below it skips level edges, which would divide by zero.
        // Without a crossing the result stays inverted, left beyond right, and covers no cells.
        if ((from->y <= y) != (to.y <= y)) {
            const float x = from->x + (to.x - from->x) * (y - from->y) / (to.y - from->y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        from = &to;
    }
    return {left, right};
}

}  // namespace

OcclusionBuffer::OcclusionBuffer() : nearness(kWidth * kHeight), scratch(kWidth * kHeight) {}

void OcclusionBuffer::Begin(const Mat4& newViewProjection, Vec3 newEye, float newNearClip) {
    viewProjection = newViewProjection;
    eye = newEye;
    nearClip = newNearClip;
    // GLM stores columns, so transposing makes the rows easy to reach. A point is in view if x, y
    // and z each lie between -w and w, which gives two planes per row.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    std::ranges::fill(nearness, 0.0f);
}

Vec3 OcclusionBuffer::ToScreen(const Vec4& clip) const {
    const float near = 1.0f / clip.w;
    return {(clip.x * near + 1) * (kWidth * 0.5f), (clip.y * near + 1) * (kHeight * 0.5f), near};
}

template <typename Visit>
void OcclusionBuffer::Scan(const Face& face, Visit visit) const {
    if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), eye - face[0]) <= 0) return;

    std::array<Vec4, 4> clip;
    std::ranges::transform(face, clip.begin(), [&](Vec3 corner) { return viewProjection * Vec4{corner, 1}; });
    ConvexPolygon<Vec4> polygon{clip};
    // Has to come before ToScreen, which divides by w: a corner behind the eye would land on the
    // wrong side of the screen.
    polygon.Cut([&](const Vec4& corner) { return corner.w - nearClip; },
                [](const Vec4& from, const Vec4& to, float t) { return glm::mix(from, to, t); });
    if (polygon.Corners().size() < 3) return;

    std::array<Vec3, ConvexPolygon<Vec4>::kCapacity> storage;
    std::ranges::transform(polygon.Corners(), storage.begin(), [&](const Vec4& corner) { return ToScreen(corner); });
    const std::span<const Vec3> outline{storage.data(), polygon.Corners().size()};

    Vec3 normal{0};
    for (std::size_t index = 2; index < outline.size(); ++index) {
        normal += glm::cross(outline[index - 1] - outline[0], outline[index] - outline[0]);
    }
    if (std::abs(normal.z) < 1e-3f) return;
    // On the screen 1 / depth is a plane, and this is its change per column and per row. The check
    // above has kept a normal.z near 0 out of the division.
    const Vec2 slope = Vec2{normal} / -normal.z;
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](const Vec3& corner) { return corner.y; });

    const int endRow = CellFrom(highest.y, kHeight);
    for (int row = CellFrom(lowest.y, kHeight); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto [left, right] = Crossing(outline, y);
        const float atColumnZero = outline[0].z + glm::dot(slope, Vec2{0.5f, y} - Vec2{outline[0]});
        visit(row * kWidth, CellFrom(left, kWidth), CellFrom(right, kWidth), atColumnZero, slope.x);
    }
}

void OcclusionBuffer::AddOccluder(const Face& face) {
    Scan(face, [cells = nearness.data()](int rowStart, int begin, int end, float start, float step) {
        float* row = cells + rowStart;
        for (int column = begin; column < end; ++column) {
            row[column] = std::max(row[column], start + step * static_cast<float>(column));
        }
    });
}

// A cell is only sampled at its centre. Giving each the farthest depth around it keeps what peeps past an edge.
void OcclusionBuffer::Finish() {
    const auto spread = [](const std::vector<float>& from, std::vector<float>& to, std::size_t stride) {
        to = from;
        // Each cell takes the least of itself and its two neighbours, read from the untouched
        // `from`. Running this along rows and then columns covers a 3 by 3 block. At row ends it
        // also sees the adjoining row, which can only lower a value and so hide less.
        for (std::size_t cell = stride; cell < from.size(); ++cell) to[cell] = std::min(to[cell], from[cell - stride]);
        for (std::size_t cell = stride; cell < from.size(); ++cell) {
            to[cell - stride] = std::min(to[cell - stride], from[cell]);
        }
    };
    spread(nearness, scratch, 1);
    spread(scratch, nearness, kWidth);
}

bool OcclusionBuffer::InView(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The corner farthest along the plane's normal: if even that lies outside, the whole box
        // does.
        const Vec3 inmost{plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                          plane.z > 0 ? box.max.z : box.min.z};
        return glm::dot(Vec3{plane}, inmost) + plane.w >= 0;
    });
}

bool OcclusionBuffer::Hides(const Bounds& tight) const {
    const Bounds box = Grown(tight, kMargin);
    Vec3 low{kHuge};
    Vec3 high{-kHuge};
    for (int bits = 0; bits < 8; ++bits) {
        const Vec4 clip = viewProjection * Vec4{Corner(box, bits), 1};
        if (clip.w < nearClip) return HidesEachFace(box);
        const Vec3 corner = ToScreen(clip);
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }

    // Half a cell more on each side lets a thin box still meet a cell: from 3.2 to 3.4 there is no
    // centre, but widened it covers cell 3.
    const int left = CellFrom(low.x - 0.5f, kWidth);
    const int right = CellFrom(high.x + 0.5f, kWidth);
    const int bottom = CellFrom(low.y - 0.5f, kHeight);
    const int top = CellFrom(high.y + 0.5f, kHeight);
    for (int row = bottom; row < top; ++row) {
        const float* cells = nearness.data() + row * kWidth;
        if (std::any_of(cells + left, cells + right, [&](float cell) { return cell <= high.z; })) {
            // The nearest corner stood for the whole box, which is too strict for a long one seen
            // at a slant. Beyond 150 cells, say 16 by 10, its sides are tried one by one.
            return (right - left) * (top - bottom) > kLargeArea && HidesEachFace(box);
        }
    }
    return true;
}

bool OcclusionBuffer::HidesEachFace(const Bounds& box) const {
    // From inside or right beside the box, the near plane cuts away the very faces that would show.
    if (DistanceTo(box, eye) < nearClip * 3) return false;

    bool sampled = false;
    bool shows = false;
    for (const std::array<int, 4>& side : kBoxSides) {
        const Face face{Corner(box, side[0]), Corner(box, side[1]), Corner(box, side[2]), Corner(box, side[3])};
        // Scan skips sides turned away from the eye, so only those facing it are compared, with
        // their own depth at each cell.
        Scan(face, [&](int rowStart, int begin, int end, float start, float step) {
            sampled = sampled || begin < end;
            for (int column = begin; column < end && !shows; ++column) {
                shows = nearness[rowStart + column] <= start + step * static_cast<float>(column);
            }
        });
        if (shows) return false;
    }
    // A sliver that falls between the cells may well be in sight.
    return sampled;
}

}  // namespace vorn::detail
