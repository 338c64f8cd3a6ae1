#pragma once

#include <array>
#include <span>

#include "engine/math/math.h"
#include "engine/render/quad_list.h"

namespace vorn {

/// The way in which a partly filled image grows. The two turning ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A convex shape that began as a rectangle and may have been cut.
class Patch {
public:
    Patch(const Rect& rect, const Rect& uv, const Color& color);

    /// Keeps what lies on the side of `point` that `normal` faces.
    void Cut(Vec2 point, Vec2 normal);

    std::span<QuadVertex> Corners() { return {corners.data(), count}; }

private:
    /// Each cut adds at most one corner.
    static constexpr std::size_t kMostCorners = 8;

    std::array<QuadVertex, kMostCorners> corners;
    std::size_t count = 4;
};

/// The filled part of a rectangle. A sector of more than half a turn is not convex, so there may be two pieces.
struct Fill {
    Rect rect;
    FillDirection direction = FillDirection::Right;
    float amount = 1.0f;

    int PieceCount() const;
    void CutToPiece(Patch& patch, int piece) const;
};

}  // namespace vorn
