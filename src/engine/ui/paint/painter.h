#pragma once

#include "engine/math/math.h"
#include "engine/render/quad_list.h"
#include "engine/ui/paint/fill.h"
#include "engine/ui/paint/mask_atlas.h"
#include "engine/ui/text/text_block.h"

namespace vorn {

/// What a canvas is painted onto.
struct PaintTarget {
    QuadList& quads;
    MaskAtlas& atlas;
    /// Whether one unit of the target is one pixel of the screen.
    bool isScreen = true;
    /// The pixels that one canvas unit takes on the screen. Masks are made at this size, and so an element whose
    /// own scale is animated needs no new ones.
    float pixelsPerUnit = 1.0f;
};

/// Paints one element, given shapes in that element's own space.
class Painter {
public:
    Painter(const PaintTarget& target, const Mat4& toTarget, const Color& tint);

    /// Limits what is painted from now on.
    void SetFill(const Fill& value) { fill = value; }

    void PaintPicture(const Rect& rect, const Texture& texture, const Rect& uv, const Color& color);
    /// Stretches only the middle: `border` pixels along each edge keep their size, one unit to a pixel.
    void PaintSlicedPicture(const Rect& rect, const Texture& texture, float border, const Color& color);
    void PaintBox(const Rect& rect, float radius, const Color& color);
    void PaintOutline(const Rect& rect, float radius, float thickness, const Color& color);
    /// Paints a glyph whose pen is measured from `origin`.
    void PaintGlyph(const PlacedGlyph& glyph, Vec2 origin, float fontSize, const Color& color);

private:
    /// Where a rectangle is divided along both axes: its start, two cuts and its end.
    using Slices = std::array<Vec2, 4>;

    void PaintRounded(const Rect& rect, float radius, float thickness, const Color& color);
    void PaintSlices(const Slices& places, const Slices& uvs, const Texture* texture, const Color& color, bool hollow);
    void Emit(const Patch& patch, const Texture* texture);
    Vec2 ToTarget(Vec2 point) const;
    /// The nearest point that falls between the screen's pixels, where the element's size and angle allow one.
    Vec2 Snapped(Vec2 point) const;

    PaintTarget target;
    Mat4 toTarget;
    Color tint;
    bool snaps;
    Fill fill;
};

}  // namespace vorn
