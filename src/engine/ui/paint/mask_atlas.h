#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace vorn {

/// One texture that holds the glyphs and rounded corners in use, each drawn when it is first asked for. Sharing it
/// lets texts and panels go out in one draw call.
class MaskAtlas {
public:
    /// A mask's place in the texture. `offset` and `size` are in pixels; `offset` leads from a glyph's pen to its
    /// bottom left corner.
    struct Entry {
        Vec2 uvMin{0.0f};
        Vec2 uvMax{0.0f};
        Vec2 offset{0.0f};
        Vec2 size{0.0f};
    };

    /// Masks seen from afar need mipmaps, and wider gaps to keep them apart in those.
    explicit MaskAtlas(bool seenFromAfar) : seenFromAfar(seenFromAfar) {}

    const Entry& Glyph(const Font& font, char32_t character, int pixelSize);
    /// The bottom left corner of a rounded box, solid when `thickness` is 0 and else an outline. The entry is as
    /// wide as the larger of the two measures, and its top and right edges continue into the box's sides.
    const Entry& Corner(int radius, int thickness);

    const Texture* GetTexture() const { return texture.get(); }

    /// A mask that finds no room comes out empty. The next frame then starts afresh, on a larger texture if the masks
    /// of a single frame were too many.
    void BeginFrame();

private:
    Entry Store(const CoverageMask& mask);

    static constexpr int kFirstSide = 1024;

    bool seenFromAfar;
    int side = kFirstSide;
    std::unique_ptr<Texture> texture;
    std::map<std::tuple<const Font*, char32_t, int>, Entry> glyphs;
    std::map<std::pair<int, int>, Entry> corners;
    // Masks are packed in rows, from the bottom up.
    int rowLeft = 0;
    int rowBottom = 0;
    int rowHeight = 0;
    bool overflowed = false;
    bool freshThisFrame = true;
};

}  // namespace vorn
