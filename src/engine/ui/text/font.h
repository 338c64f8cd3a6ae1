#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace vorn {

enum class Typeface { Sans, Serif, Mono };

/// The coverage of a small shape, rows from the top down.
struct CoverageMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// A glyph's picture, and where its top left corner lies from the pen, y up.
struct GlyphPicture {
    CoverageMask mask;
    int left = 0;
    int top = 0;
};

/// One font file. Measures are fractions of the font size and unhinted, so that a text breaks into the same lines
/// on every screen.
class Font {
public:
    /// Throws when the file is not a scalable font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Ascent() const;
    float LineHeight() const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphPicture Draw(char32_t character, int pixelSize) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

/// The game's fonts, each opened when it is first needed.
class FontLibrary {
public:
    const Font& Get(Typeface typeface, bool bold);

private:
    static constexpr std::size_t kFontCount = 6;
    std::array<std::unique_ptr<Font>, kFontCount> fonts;
};

}  // namespace vorn
