/*
 * Measures, fits and places styled text. SetText must come first: it resolves a font, an advance
 * and a kerning for every character in units of the font size, so the same glyphs serve any size.
 * Measure, Fits and Arrange then find the lines anew through BreakLine, handing it the width
 * divided by the font size. Because they share it, they agree on the breaks for the same size and
 * width.
 */
#include "engine/ui/text/text_block.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorn {
namespace {

/// Lets a text stay on one line in a box that was measured for it.
constexpr float kSlack = 1e-3f;
// Each step halves the range, so seven leave 1/128 of it: sizes from 10 to 138 are settled to
// within 1.
constexpr int kFittingSteps = 7;

// Takes in tabs, line ends and other control characters, but not the no-break space, which
// therefore offers no break.
bool IsBlank(char32_t code) { return code <= U' '; }

}  // namespace

void TextBlock::SetText(std::string_view text, const TextFormat& newFormat, FontLibrary& fonts) {
    format = newFormat;
    if (format.richText) {
        ReadRichText(text, characters);
    } else {
        ReadPlainText(text, characters);
    }

    // The format's own font sets the line measures, even where markup makes single characters
    // bold.
    const Font& regular = fonts.Get(format.typeface, format.bold);
    ascent = regular.Ascent();
    lineHeight = regular.LineHeight();

    glyphs.clear();
    for (const auto& [code, style] : characters) {
        // Markup can add bold to the format but not take it away.
        PlacedGlyph glyph{.code = code, .font = &fonts.Get(format.typeface, format.bold || style.bold), .style = style};
        glyph.style.italic |= format.italic;
        // Control characters advance like a space, since a font need not have a sensible glyph for
        // them.
        glyph.advance = (glyph.font->Advance(IsBlank(code) ? U' ' : code) + format.letterSpacing) * style.scale;
        // Kerning pairs exist only within one font, so a change between regular and bold gets
        // none.
        if (!glyphs.empty() && glyphs.back().font == glyph.font) {
            glyph.kerning = glyph.font->Kerning(glyphs.back().code, code) * style.scale;
        }
        glyphs.push_back(glyph);
    }
}

// Takes at least one character when any is left, even if it is too wide, so the callers' loops
// move on. With advances of 1 and no kerning, "ab cd" at width 4 overflows at "d" and falls back
// to the break after the blank, giving "ab " with width 2.
TextBlock::Line TextBlock::BreakLine(std::size_t begin, float width) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> lastBreak;
    float pen = 0.0f;
    while (line.end < glyphs.size()) {
        const PlacedGlyph& glyph = glyphs[line.end];
        const bool first = line.end == begin;
        pen += glyph.advance + (first ? 0.0f : glyph.kerning);
        // Blanks move the pen but neither widen the line nor overflow it.
        if (!IsBlank(glyph.code)) {
            if (format.wrap && !first && pen > width + kSlack) {
                // The mark survives only when there is no earlier break, because a remembered
                // break was copied without it.
                line.breaksWord = true;
                line = lastBreak.value_or(line);
                break;
            }
            line.width = pen;
        }
        ++line.end;
        if (glyph.code == U'\n') break;
        // Remembered after the end has moved on, so the blank or hyphen stays on the line that it
        // closes.
        if (IsBlank(glyph.code) || glyph.code == U'-') lastBreak = line;
    }
    // Taken last, so that characters handed on to the next line do not make this one taller.
    line.scale = LargestScale(line);
    return line;
}

float TextBlock::LargestScale(const Line& line) const {
    float scale = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) scale = std::max(scale, glyphs[i].style.scale);
    return scale;
}

Vec2 TextBlock::Measure(float fontSize, float width) const {
    Vec2 extent{0.0f};
    for (std::size_t begin = 0; begin < glyphs.size();) {
        const Line line = BreakLine(begin, width / fontSize);
        begin = line.end;
        extent.x = std::max(extent.x, line.width);
        // The last line gets no extra spacing: two lines of height 1.2 at spacing 1.5 take 1.8 +
        // 1.2 = 3 font sizes.
        extent.y += lineHeight * line.scale * (begin < glyphs.size() ? format.lineSpacing : 1.0f);
    }
    return extent * fontSize;
}

bool TextBlock::Fits(float fontSize, Vec2 box) const {
    for (std::size_t begin = 0; begin < glyphs.size();) {
        const Line line = BreakLine(begin, box.x / fontSize);
        if (line.breaksWord) return false;
        begin = line.end;
    }
    // Divided by the font size because the slack is measured in font sizes.
    const Vec2 excess = (Measure(fontSize, box.x) - box) / fontSize;
    return excess.x <= kSlack && excess.y <= kSlack;
}

float TextBlock::LargestFittingSize(Vec2 box, float smallest, float largest) const {
    if (smallest >= largest || Fits(largest, box)) return largest;
    // Halving relies on a smaller size fitting wherever a larger one does. The lower end moves
    // only to sizes that fit.
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = std::lerp(smallest, largest, 0.5f);
        if (Fits(middle, box)) {
            smallest = middle;
        } else {
            largest = middle;
        }
    }
    return smallest;
}

void TextBlock::Arrange(float fontSize, Vec2 box, Vec2 alignment) {
    const float height = Measure(fontSize, box.x).y;
    // The y axis points up: a text 40 high in a box of 100, centred, has its top at 40 + 60 * 0.5
    // = 70.
    float top = height + (box.y - height) * alignment.y;
    // Serves an empty text, as if it had one empty line; any real line replaces it below.
    endPen = {box.x * alignment.x, (box.y - lineHeight * fontSize) * alignment.y + (lineHeight - ascent) * fontSize};
    for (std::size_t begin = 0; begin < glyphs.size();) {
        const Line line = BreakLine(begin, box.x / fontSize);
        Vec2 pen{(box.x - line.width * fontSize) * alignment.x, top - ascent * line.scale * fontSize};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen.x += glyphs[i].kerning * fontSize;
            glyphs[i].pen = pen;
            pen.x += glyphs[i].advance * fontSize;
        }
        endPen = pen;
        top -= lineHeight * line.scale * format.lineSpacing * fontSize;
        begin = line.end;
    }
}

}  // namespace vorn
