/*
 * Cuts a rectangle down to its filled part with straight cuts. Fill says how many convex pieces
 * there are and cuts a fresh, whole Patch to each of them. Patch keeps its corners in order round
 * the edge, with texture coordinates that follow every cut, so the picture is cropped and not
 * squeezed.
 */
#include "engine/ui/paint/fill.h"

namespace vorn {
namespace {

constexpr float kHalfTurn = 0.5f;

bool Turns(FillDirection direction) {
    return direction == FillDirection::Clockwise || direction == FillDirection::Anticlockwise;
}

Vec2 GrowthOf(FillDirection direction) {
    switch (direction) {
        case FillDirection::Left:
            return {-1, 0};
        case FillDirection::Up:
            return {0, 1};
        case FillDirection::Down:
            return {0, -1};
        default:
            return {1, 0};
    }
}

/// Where the tip of a clock's hand is heading after a part of a turn.
Vec2 HeadingAt(float turns, FillDirection direction) {
    // The heading is at right angles to the hand, so it can serve as the normal of a cut along it.
    // Clockwise it is (1, 0) at the start and (0, -1) after a quarter.
    const float angle = turns * 2 * kPi;
    return {std::cos(angle) * (direction == FillDirection::Clockwise ? 1.0f : -1.0f), -std::sin(angle)};
}

}  // namespace

Patch::Patch(const Rect& rect, const Rect& uv, const Color& color)
    : corners{{{rect.min, uv.min, color},
               {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
               {rect.max, uv.max, color},
               {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}} {}

void Patch::Cut(Vec2 point, Vec2 normal) {
    const Patch whole = *this;
    count = 0;
    // One edge can add two corners, its start and its crossing, hence the room for two.
    for (std::size_t i = 0; i < whole.count && count + 2 <= kMostCorners; ++i) {
        const QuadVertex& from = whole.corners[i];
        const QuadVertex& to = whole.corners[(i + 1) % whole.count];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) corners[count++] = from;
        if ((fromSide >= 0) != (toSide >= 0)) {
            // Sides of 3 and -1 cross at 0.75 of the way. The signs differ here, so the divisor is
            // not 0.
            const float t = fromSide / (fromSide - toSide);
            corners[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
        }
    }
}

int Fill::PieceCount() const {
    if (amount <= 0) return 0;
    return Turns(direction) && amount > kHalfTurn && amount < 1 ? 2 : 1;
}

void Fill::CutToPiece(Patch& patch, int piece) const {
    if (amount >= 1) return;
    if (!Turns(direction)) {
        const Vec2 growth = GrowthOf(direction);
        // Filled to 0.25 rightwards, a width of 100 is cut 25 from its left edge.
        patch.Cut(rect.Center() + growth * rect.Size() * (amount - 0.5f), -growth);
        return;
    }
    const float start = static_cast<float>(piece) * kHalfTurn;
    patch.Cut(rect.Center(), HeadingAt(start, direction));
    // Only the piece in which the fill ends needs this. At 0.75 the first piece stays a full half
    // turn and the second is cut to a quarter.
    if (amount < start + kHalfTurn) patch.Cut(rect.Center(), -HeadingAt(amount, direction));
}

}  // namespace vorn
