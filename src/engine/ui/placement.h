#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// A point or a span of the parent's rectangle, in fractions from its bottom left corner.
struct Anchor {
    static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
    /// A name such as `TopLeft` or `FillBottom`, a point [x, y], or a span [left, bottom, right, top].
    static void Read(Reader& reader, const Node& node, Anchor& anchor);

    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

/// Room along the four sides of a rectangle.
struct Edges {
    /// One number, [horizontal, vertical], or [left, top, right, bottom].
    static void Read(Reader& reader, const Node& node, Edges& edges);

    Vec2 Total() const { return leftBottom + rightTop; }
    Rect Shrink(const Rect& rect) const { return {rect.min + leftBottom, rect.max - rightTop}; }

    Vec2 leftBottom{0, 0};
    Vec2 rightTop{0, 0};
};

/// Where an element goes. Along each axis it has the size that it is given; else it fills its anchor's span; else,
/// anchored to a point, it is as large as its text or its list. With nothing set it fills its parent.
struct Placement {
    static void Describe(Schema<Placement>& schema);

    /// Takes from `other` whatever is not set here.
    void FillIn(const Placement& other);

    std::optional<Anchor> anchor;
    /// The point of the element that lies on the anchor, and around which it turns. By default it matches the anchor.
    std::optional<Vec2> pivot;
    /// The offset from the anchor.
    std::optional<Vec2> at;
    std::optional<Vec2> size;
    /// These two go before `size`.
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Edges> margin;
    /// Its share of the room that is left over in a list.
    std::optional<float> grow;
    /// When false, a list leaves it out and it is anchored to the list's own rectangle.
    std::optional<bool> inList;
    /// Whether its children are cut off at its edges.
    std::optional<bool> clips;
};

}  // namespace vorn
