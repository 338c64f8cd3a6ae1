/*
 * Opens scalable fonts through FreeType and turns their glyphs into measures and coverage
 * pictures. A font holds one FreeType library and one face for its whole life. The measures come
 * from the face's design units, so they do not depend on the pixel size that the last drawing left
 * on it. Drawing does change that shared face and its single glyph slot, which is why the pixels
 * are copied out before it returns.
 */
#include "engine/ui/text/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <stdexcept>

namespace vorn {

struct Font::Face {
    // FT_Done_FreeType also discards the faces opened from the library, so the handle needs no
    // release of its own.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, &FT_Done_FreeType};
    /// Owned by the library.
    FT_Face handle = nullptr;

    // With 2048 units to the em, 1024 units become 0.5.
    float ToFraction(FT_Pos units) const {
        return static_cast<float>(units) / static_cast<float>(handle->units_per_EM);
    }
    // Gives 0, the font's missing glyph, for a character that the font lacks.
    FT_UInt GlyphOf(char32_t character) const { return FT_Get_Char_Index(handle, character); }
};

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    // Handed over before the face is opened, so that the throw below still shuts the library down.
    face->library.reset(library);
    // The flags of the face are read only once opening has succeeded.
    if (FT_New_Face(library, file.c_str(), 0, &face->handle) != 0 || !FT_IS_SCALABLE(face->handle)) {
        throw std::runtime_error(fmt::format("The font {} could not be read", file.string()));
    }
}

// Defined here because destroying the pointer needs the complete Face, which the header only
// declares.
Font::~Font() = default;

float Font::Ascent() const { return face->ToFraction(face->handle->ascender); }

float Font::LineHeight() const { return face->ToFraction(face->handle->height); }

float Font::Advance(char32_t character) const {
    FT_Fixed advance = 0;
    // Without scaling the advance arrives in design units, as ToFraction expects.
    FT_Get_Advance(face->handle, face->GlyphOf(character), FT_LOAD_NO_SCALE, &advance);
    return face->ToFraction(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, face->GlyphOf(left), face->GlyphOf(right), FT_KERNING_UNSCALED, &kerning);
    return face->ToFraction(kerning.x);
}

GlyphPicture Font::Draw(char32_t character, int pixelSize) const {
    FT_Face handle = face->handle;
    if (FT_Set_Pixel_Sizes(handle, 0, static_cast<FT_UInt>(pixelSize)) != 0) return {};
    // Embedded bitmaps are passed over because they need not hold one byte per pixel, which the
    // copy below relies on.
    if (FT_Load_Char(handle, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& bitmap = handle->glyph->bitmap;
    GlyphPicture picture;
    picture.left = handle->glyph->bitmap_left;
    picture.top = handle->glyph->bitmap_top;
    picture.mask.width = static_cast<int>(bitmap.width);
    picture.mask.height = static_cast<int>(bitmap.rows);
    for (std::ptrdiff_t row = 0; row < picture.mask.height; ++row) {
        // The pitch may exceed the width: at width 5 and pitch 8, row 2 starts at byte 16 and
        // gives 5 bytes. The padding is left behind.
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        picture.mask.values.insert(picture.mask.values.end(), first, first + bitmap.width);
    }
    return picture;
}

const Font& FontLibrary::Get(Typeface typeface, bool bold) {
    static constexpr std::array<const char*, kFontCount> kFiles = {
        "DejaVuSans.ttf",       "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
        "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf",  "DejaVuSansMono-Bold.ttf",
    };
    // The files must follow the order of Typeface, regular before bold: bold Serif is 1 * 2 + 1 =
    // 3.
    const std::size_t index = static_cast<std::size_t>(typeface) * 2 + (bold ? 1 : 0);
    if (!fonts[index]) fonts[index] = std::make_unique<Font>(std::filesystem::path(VORN_FONT_FOLDER) / kFiles[index]);
    return *fonts[index];
}

}  // namespace vorn
