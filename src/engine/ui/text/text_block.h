#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace vorn {

/// What a whole text has in common.
struct TextFormat {
    Typeface typeface = Typeface::Sans;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wrap = true;
    /// In line heights.
    float lineSpacing = 1.0f;
    /// Extra room after each character, as a fraction of the font size.
    float letterSpacing = 0.0f;
};

/// A character in its place.
struct PlacedGlyph {
    char32_t code = 0;
    const Font* font = nullptr;
    TextStyle style;
    /// In font sizes.
    float advance = 0.0f;
    /// In font sizes; what to add before this character unless it begins a line.
    float kerning = 0.0f;
    /// Where its baseline starts.
    Vec2 pen{0.0f};
};

/// Breaks a text into lines and places its glyphs. It reuses its memory from one text to the next.
class TextBlock {
public:
    void SetText(std::string_view text, const TextFormat& format, FontLibrary& fonts);

    /// The room that the text takes when its lines may be `width` long.
    Vec2 Measure(float fontSize, float width) const;
    /// Whether the text stays inside the box with no word broken.
    bool Fits(float fontSize, Vec2 box) const;
    /// The largest size within the range at which the text fits; else the smallest.
    float LargestFittingSize(Vec2 box, float smallest, float largest) const;
    /// Places the glyphs in a box whose bottom left corner is the origin. An alignment of (0, 0) is that corner,
    /// and (1, 1) the top right one.
    void Arrange(float fontSize, Vec2 box, Vec2 alignment);

    /// One for each character, blanks and line ends included.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    /// Where the character with that index begins; past the last one, where the text ends.
    Vec2 PenBefore(std::size_t index) const { return index < glyphs.size() ? glyphs[index].pen : endPen; }

private:
    /// Measures are in font sizes.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Without trailing blanks.
        float width = 0.0f;
        float scale = 1.0f;
        bool breaksWord = false;
    };

    Line BreakLine(std::size_t begin, float width) const;
    float LargestScale(const Line& line) const;

    std::vector<StyledCharacter> characters;
    std::vector<PlacedGlyph> glyphs;
    TextFormat format;
    Vec2 endPen{0.0f};
    float ascent = 0.0f;
    float lineHeight = 0.0f;
};

}  // namespace vorn
