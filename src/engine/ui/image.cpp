/*
 * Paints a box or a sprite into the element's rectangle, with an outline over it. The fill is set
 * on the painter before both and put back to its default afterwards, so it must enclose every
 * paint call.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/painter.h"

namespace vorn {

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fit", &Image::fit)
        .Field("slice", &Image::slice)
        .Field("radius", &Image::radius)
        .Field("outline", &Image::outline)
        .Field("outlineColor", &Image::outlineColor)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("catchesPointers", &Image::catchesPointers)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetOutline(float thickness, Color lineColor) {
    outline = thickness;
    outlineColor = lineColor;
}

void Image::Paint(Painter& painter, const Rect& rect) {
    painter.SetFill({rect, fill, fillAmount});
    if (sprite) {
        PaintSprite(painter, rect);
    } else {
        painter.PaintBox(rect, radius, GetColor());
    }
    painter.PaintOutline(rect, radius, outline, outlineColor);
    painter.SetFill({});
}

void Image::PaintSprite(Painter& painter, const Rect& rect) const {
    const Vec2 stretch = rect.Size() / sprite->Size();
    // An empty rectangle shows no sprite, and would make the Cover division below 0 by 0.
    if (stretch.x <= 0 || stretch.y <= 0) return;
    // Slicing takes precedence: fit is ignored once slice is above zero.
    if (slice > 0) {
        painter.PaintSlicedPicture(rect, *sprite, slice, GetColor());
        return;
    }
    const auto around = [](Vec2 center, Vec2 extent) { return Rect{center - extent / 2.0f, center + extent / 2.0f}; };
    const Vec2 shown = fit == ImageFit::Contain ? sprite->Size() * std::min(stretch.x, stretch.y) : rect.Size();
    // For a 100 by 50 sprite in a 200 by 200 rectangle, stretch is 2 and 4. Contain draws it at
    // 200 by 100, centred; Cover fills the rectangle with the middle half of the sprite's width.
    const Vec2 part = fit == ImageFit::Cover ? stretch / std::max(stretch.x, stretch.y) : Vec2{1};
    painter.PaintPicture(around(rect.Center(), shown), *sprite, around(Vec2{0.5f}, part), GetColor());
}

}  // namespace vorn
