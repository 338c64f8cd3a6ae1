/*
 * Draws glyphs and rounded corners as alpha masks on first request and packs them into one shared
 * texture. Both lookups work alike: a map finds the entry, and a new one is drawn and handed to
 * Store, which also creates the texture. When Store runs out of room it only sets a flag, and
 * BeginFrame acts on it, so coordinates given out during a frame stay valid until the next begins.
 * A reference to an entry must not be kept beyond that.
 */
#include "engine/ui/paint/mask_atlas.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

constexpr int kLargestSide = 4096;
// Glyph entries reach one pixel past their masks, so two pixels keep neighbours from overlapping.
constexpr int kGap = 2;
constexpr int kMipmapGap = 8;
/// Pixels of straight edge after a corner, so that filtering at its end reads more of the same.
constexpr int kCornerMargin = 4;
constexpr int kMipmapCornerMargin = 48;
// Only alpha is written later, so the colour stays white and filtering at an edge brings in no
// dark fringe.
constexpr Pixel kClearWhite{255, 255, 255, 0};

/// How far a point lies inside a box whose corner, rounded by `radius`, is at the origin.
float DepthInCorner(Vec2 point, float radius) {
    const Vec2 beyond = Vec2{radius} - point;
    // Inside the corner's square the arc decides: with a radius of 10, the point (4, 2) is 10 from
    // the arc's centre and so has depth 0.
    if (beyond.x > 0.0f && beyond.y > 0.0f) return radius - glm::length(beyond);
    return std::min(point.x, point.y);
}

CoverageMask DrawCorner(int radius, int thickness, int margin) {
    const int side = std::max(radius, thickness) + margin;
    // The edge itself is half covered, and the ramp is one pixel wide.
    const auto coverage = [](float depth) { return std::clamp(depth + 0.5f, 0.0f, 1.0f); };

    CoverageMask mask{.width = side, .height = side, .values = {}};
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const float depth = DepthInCorner(Vec2(x, y) + 0.5f, static_cast<float>(radius));
            // An outline is the shape less the same shape moved inwards. With a thickness of 3,
            // depth 2 gives 1 - 0 and depth 5 gives 1 - 1.
            const float hollow = thickness > 0 ? coverage(depth - static_cast<float>(thickness)) : 0.0f;
            mask.values.push_back(static_cast<std::uint8_t>(std::lround((coverage(depth) - hollow) * 255.0f)));
        }
    }
    return mask;
}

}  // namespace

const MaskAtlas::Entry& MaskAtlas::Glyph(const Font& font, char32_t character, int pixelSize) {
    const auto [place, isNew] = glyphs.try_emplace({&font, character, pixelSize});
    Entry& entry = place->second;
    if (isNew) {
        const GlyphPicture picture = font.Draw(character, pixelSize);
        entry = Store(picture.mask);

        // A clear pixel all round keeps the glyph's soft edge when it lies between the screen's pixels.
        const float pixel = 1.0f / static_cast<float>(side);
        entry.uvMin -= pixel;
        entry.uvMax += pixel;
        entry.offset = Vec2(picture.left - 1, picture.top - picture.mask.height - 1);
        // An empty mask keeps its size of 0, by which the painter knows to skip it.
        if (entry.size.x > 0.0f) entry.size += 2.0f;
    }
    return entry;
}

const MaskAtlas::Entry& MaskAtlas::Corner(int radius, int thickness) {
    const auto [place, isNew] = corners.try_emplace({radius, thickness});
    Entry& entry = place->second;
    if (isNew) {
        const int margin = seenFromAfar ? kMipmapCornerMargin : kCornerMargin;
        entry = Store(DrawCorner(radius, thickness, margin));
        // The margin stays in the texture for filtering, but the entry ends where the corner does.
        entry.size -= static_cast<float>(margin);
        entry.uvMax -= static_cast<float>(margin) / static_cast<float>(side);
    }
    return entry;
}

void MaskAtlas::BeginFrame() {
    // Records whether this frame starts with an empty atlas, and learns the same of the last one.
    // It must run every frame, hence before the early return.
    const bool wasFresh = std::exchange(freshThisFrame, overflowed || !texture);
    if (!overflowed) return;
    // If even a frame that began empty overflowed, clearing alone would not help. Otherwise older
    // masks took the room, and the size stays.
    if (wasFresh) side = std::min(side * 2, kLargestSide);
    texture.reset();
    glyphs.clear();
    corners.clear();
    rowLeft = rowBottom = rowHeight = 0;
    overflowed = false;
}

MaskAtlas::Entry MaskAtlas::Store(const CoverageMask& mask) {
    if (!texture) {
        texture = std::make_unique<Texture>(side, side, kClearWhite);
        texture->SetUsesMipmaps(seenFromAfar);
    }

    const int gap = seenFromAfar ? kMipmapGap : kGap;
    if (rowLeft + mask.width + 2 * gap > side) {
        rowLeft = 0;
        rowBottom += std::exchange(rowHeight, 0);
    }
    if (rowBottom + mask.height + 2 * gap > side) {
        // The row position is kept, so a lower mask may still fit later in the frame.
        overflowed = true;
        return {};
    }

    const int left = rowLeft + gap;
    const int bottom = rowBottom + gap;
    const std::span<Pixel> pixels = texture->EditPixels();
    auto value = mask.values.begin();
    // The mask's values start with its top row, while the rows of the texture go upwards.
    for (int y = bottom + mask.height - 1; y >= bottom; --y) {
        for (int x = left; x < left + mask.width; ++x) pixels[static_cast<std::size_t>(y * side + x)].a = *value++;
    }
    rowLeft += mask.width + gap;
    rowHeight = std::max(rowHeight, mask.height + gap);

    const Vec2 corner(left, bottom);
    const Vec2 size(mask.width, mask.height);
    return {.uvMin = corner / texture->Size(), .uvMax = (corner + size) / texture->Size(), .size = size};
}

}  // namespace vorn
