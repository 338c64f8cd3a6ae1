/*
 * Turns pictures, boxes, outlines and glyphs into coloured triangles for a target. The public
 * methods work in the caller's units and build patches, and all of these pass through Emit, which
 * cuts them to the current fill, moves them into the target's space, tints them and queues the
 * triangles. Rounded shapes and glyphs take their masks from the target's atlas, whose texture may
 * be created by that very request, so the mask must be asked for before the texture. On an
 * unrotated screen, edges are moved to whole pixels to keep them sharp.
 */
#include "engine/ui/paint/painter.h"

namespace vorn {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr float kItalicSlant = 0.2f;
/// Anything larger is stretched from a mask of this size.
constexpr float kLargestMask = 256;
/// Nobody knows how near a sign will be read, so its masks have one generous size.
constexpr float kWorldMask = 64;
constexpr float kWorldCornerMask = 24;

bool IsPlainScale(const Mat4& matrix, float scale) {
    // The matrix's columns show where the x and y axes lead. With any turn, skew or other scale,
    // the conversion in Snapped would not hold.
    constexpr float kTolerance = 1e-3f;
    return glm::distance(Vec2(matrix[0]), Vec2(scale, 0)) < kTolerance &&
           glm::distance(Vec2(matrix[1]), Vec2(0, scale)) < kTolerance;
}

// A positive measure never becomes 0, because the atlas takes a thickness of 0 as solid: an
// outline of 0.3 pixels would fill its whole box.
int WholePixels(float pixels) { return pixels > 0 ? std::max(1, static_cast<int>(std::lround(pixels))) : 0; }

Color Tinted(const Color& color, const Color& tint) {
    const Color product = color * tint;
    return {Clamp01(product.r), Clamp01(product.g), Clamp01(product.b), Clamp01(product.a)};
}

// Also serves as the test for an empty rectangle, for which it is 0 or less.
float HalfOfShorterSide(const Rect& rect) { return std::min(rect.Size().x, rect.Size().y) / 2; }

}  // namespace

Painter::Painter(const PaintTarget& target, const Mat4& toTarget, const Color& tint)
    : target(target),
      toTarget(toTarget),
      tint(tint),
      snaps(target.isScreen && IsPlainScale(toTarget, target.pixelsPerUnit)) {}

void Painter::PaintPicture(const Rect& rect, const Texture& texture, const Rect& uv, const Color& color) {
    Emit(Patch(rect, uv, color), &texture);
}

void Painter::PaintSlicedPicture(const Rect& rect, const Texture& texture, float border, const Color& color) {
    // Opposite borders may meet but not cross. The texture's inset is not reduced with it, so in a
    // rectangle 20 high a border of 32 is squeezed into 10.
    const float inset = std::min(border, HalfOfShorterSide(rect));
    // A border of 16 pixels in a texture of 64 is 0.25 of it.
    const Vec2 uvInset = glm::min(border / texture.Size(), Vec2(0.5f));
    PaintSlices({rect.min, rect.min + inset, rect.max - inset, rect.max}, {Vec2(0), uvInset, 1.0f - uvInset, Vec2(1)},
                &texture, color, false);
}

void Painter::PaintBox(const Rect& rect, float radius, const Color& color) {
    if (radius > 0) {
        PaintRounded(rect, radius, 0, color);
    } else {
        Emit(Patch({Snapped(rect.min), Snapped(rect.max)}, kWholeTexture, color), nullptr);
    }
}

void Painter::PaintOutline(const Rect& rect, float radius, float thickness, const Color& color) {
    if (thickness > 0) PaintRounded(rect, radius, thickness, color);
}

void Painter::PaintRounded(const Rect& rect, float radius, float thickness, const Color& color) {
    const Rect box{Snapped(rect.min), Snapped(rect.max)};
    const float half = HalfOfShorterSide(box);
    if (half <= 0 || color.a <= 0) return;
    // A radius of 100 on a box 40 high becomes 20, which gives it round ends.
    radius = std::min(radius, half);
    thickness = std::min(thickness, half);

    // Callers pass a positive radius or thickness, so this is above 0 and can be divided by.
    const float reach = std::max(radius, thickness);
    // Mask pixels per unit. On a screen with 2 pixels per unit, a reach of 200 would need 400, so
    // the density falls to 256 / 200 = 1.28.
    const float density =
        target.isScreen ? std::min(target.pixelsPerUnit, kLargestMask / reach) : kWorldCornerMask / reach;
    const MaskAtlas::Entry& corner =
        target.atlas.Corner(WholePixels(radius * density), WholePixels(thickness * density));

    // The one corner is mirrored into all four, and its inner edges are drawn out into the sides.
    const float inset = std::min(corner.size.x / density, half);
    // The middle column and row run from uvMax to uvMax, so they repeat the corner's last pixels
    // along the sides, and the way back to uvMin mirrors it.
    PaintSlices({box.min, box.min + inset, box.max - inset, box.max},
                {corner.uvMin, corner.uvMax, corner.uvMax, corner.uvMin}, target.atlas.GetTexture(), color,
                thickness > 0);
}

void Painter::PaintSlices(const Slices& places, const Slices& uvs, const Texture* texture, const Color& color,
                          bool hollow) {
    const auto cell = [](const Slices& slices, std::size_t column, std::size_t row) {
        return Rect{{slices[column].x, slices[row].y}, {slices[column + 1].x, slices[row + 1].y}};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect place = cell(places, column, row);
            const bool isMiddle = row == 1 && column == 1;
            // When the radius is half the height, the middle row is empty and drops out. An
            // outline's middle is skipped because its mask is clear there.
            if (HalfOfShorterSide(place) <= 0 || (hollow && isMiddle)) continue;
            Emit(Patch(place, cell(uvs, column, row), color), texture);
        }
    }
}

void Painter::PaintGlyph(const PlacedGlyph& glyph, Vec2 origin, float fontSize, const Color& color) {
    // Spaces and control characters leave no ink, so they take no room in the atlas.
    if (glyph.code <= U' ') return;
    const float size = fontSize * glyph.style.scale;
    const float pixels = target.isScreen ? size * target.pixelsPerUnit : kWorldMask;
    const int maskSize = WholePixels(std::min(pixels, kLargestMask));
    const MaskAtlas::Entry& mask = target.atlas.Glyph(*glyph.font, glyph.code, maskSize);
    if (mask.size.x <= 0) return;

    // Only the baseline is snapped: snapping sideways too would space small text unevenly.
    Vec2 pen = origin + glyph.pen;
    pen.y = Snapped(pen).y;
    // Divides by the unrounded size, so that a mask pixel covers exactly one screen pixel. A size
    // of 10.3 at 2 pixels per unit gives 20.6, a mask of 21 and still 0.5 units per pixel.
    const float unitsPerPixel = size / std::min(pixels, kLargestMask);
    const Vec2 corner = pen + mask.offset * unitsPerPixel;
    Patch patch({corner, corner + mask.size * unitsPerPixel}, {mask.uvMin, mask.uvMax}, color);
    if (glyph.style.italic) {
        // The slant is measured from the baseline, so the glyph stays on its pen: a point 10 above
        // moves 2 to the right, and one below moves left.
        for (QuadVertex& vertex : patch.Corners()) vertex.position.x += (vertex.position.y - pen.y) * kItalicSlant;
    }
    Emit(patch, target.atlas.GetTexture());
}

void Painter::Emit(const Patch& patch, const Texture* texture) {
    for (int index = 0; index < fill.PieceCount(); ++index) {
        // Cutting changes the patch, so each piece starts from the whole one.
        Patch piece = patch;
        fill.CutToPiece(piece, index);
        const std::span<QuadVertex> corners = piece.Corners();
        // The first corner speaks for all, since a patch has a single colour.
        if (corners.empty() || corners[0].color.a <= 0) continue;

        for (QuadVertex& corner : corners) {
            // Comes after the cut, because the fill's rectangle is in the caller's units.
            corner.position = ToTarget(corner.position);
            corner.color = Tinted(corner.color, tint);
        }
        // A fan from the first corner covers the piece because it is convex: 5 corners make 3
        // triangles.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            target.quads.AddTriangle({corners[0], corners[i - 1], corners[i]}, texture);
        }
    }
}

Vec2 Painter::ToTarget(Vec2 point) const { return Vec2(toTarget * Vec4(point, 0, 1)); }

Vec2 Painter::Snapped(Vec2 point) const {
    if (!snaps) return point;
    const Vec2 onScreen = ToTarget(point);
    // The shift is found in pixels and brought back into units. At 2 pixels per unit without an
    // offset, 10.3 lies at 20.6, rounds to 21 and becomes 10.5.
    return point + (glm::round(onScreen) - onScreen) / target.pixelsPerUnit;
}

}  // namespace vorn
