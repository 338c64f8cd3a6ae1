/*
 * Paints a recipe's layers one over another into a float picture and writes it as a PNG. The
 * constructor of `Layer` reads the recipe and evaluates its pattern at each pixel; `PaintOn` then
 * turns samples into paint with `PaintFor`, blends it with `Apply` and finally shades with
 * `Emboss`. Colours may go beyond 1 on the way and are clamped in `WritePng`.
 */
#include "media/picture.h"

#include <png.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace vorn::media {
namespace {

constexpr int kDefaultSize = 256;
constexpr std::size_t kMostLayers = 256;
constexpr std::size_t kMostColors = 16;
constexpr float kFullByte = 255;

glm::vec4 ReadColor(const Value& value) {
    std::string text = value.Text();
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t bits = 0;
    // Taken after the opacity is appended, since growing the string may move its characters.
    const char* const end = text.data() + text.size();
    // The length is tested first, so `front` and the step past `#` have characters to read.
    // Parsing must stop exactly at the end, which refuses a text with a wrong digit in it.
    // `#ff8000` becomes (1, 0.502, 0, 1).
    const bool wellFormed = text.size() == std::string_view("#rrggbbaa").size() && text.front() == '#' &&
                            std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    if (!wellFormed) value.Fail(R"(expected a colour, "#rrggbb" or "#rrggbbaa")");
    return glm::vec4(bits >> 24, (bits >> 16) & 0xFFU, (bits >> 8) & 0xFFU, bits & 0xFFU) / kFullByte;
}

// The clear end has the same colour rather than black, so only the opacity changes along the ramp.
std::vector<glm::vec4> FadeIn(glm::vec4 color) { return {glm::vec4(glm::vec3(color), 0), color}; }

std::vector<glm::vec4> ReadRamp(Fields& fields) {
    // `colors` is not asked for when `color` is there, so `RejectUnknown` refuses a recipe that
    // gives both.
    if (const std::optional<Value> color = fields.Find("color")) return FadeIn(ReadColor(*color));
    std::vector<glm::vec4> ramp;
    if (const std::optional<Value> colors = fields.Find("colors")) {
        for (const Value& color : colors->List(2, kMostColors)) ramp.push_back(ReadColor(color));
    }
    return ramp;
}

// Nested lists are spliced in where they stand, which keeps the painting order. The limit holds
// for each list, not for the total.
void Flatten(const Value& list, std::vector<Value>& layers) {
    for (const Value& item : list.List(1, kMostLayers)) {
        if (item.IsList()) {
            Flatten(item, layers);
        } else {
            layers.push_back(item);
        }
    }
}

}  // namespace

Layer::Layer(const Value& recipe, glm::ivec2 size, Seed seed) {
    Fields fields(recipe);
    const Pattern pattern = ReadPattern(fields, size, seed);
    ramp = ReadRamp(fields);
    opacity = fields.Number("opacity", 1, kUnit);
    vary = fields.Number("vary", 0, kUnit);
    relief = fields.Number("relief", 0, {-20, 20});
    if (const std::optional<Value> name = fields.Find("blend")) {
        blend = name->Choice<Blend>({{"over", Blend::Over},
                                     {"multiply", Blend::Multiply},
                                     {"add", Blend::Add},
                                     {"erase", Blend::Erase},
                                     {"tint", Blend::Tint}});
    }
    fields.RejectUnknown();
    if (ramp.empty() && blend == Blend::Erase) ramp = FadeIn(glm::vec4(1));
    if (ramp.empty() && relief == 0) recipe.Fail("expected a field 'color', 'colors' or 'relief'");
    // An invisible layer skips the costly sampling; `PaintOn` takes the empty `samples` as its
    // sign to do nothing. The recipe has been fully checked by now.
    if (opacity == 0) return;

    samples.reserve(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        // Samples at the centre of the pixel: in a picture 4 wide, the first is at 0.125 and the
        // last at 0.875.
        for (int x = 0; x < size.x; ++x) samples.push_back(pattern((glm::vec2(x, y) + 0.5F) / glm::vec2(size)));
    }
}

// `picture` must have the size given to the constructor, as samples and pixels share their
// indices.
void Layer::PaintOn(Picture& picture) const {
    if (samples.empty()) return;
    if (!ramp.empty()) {
        const bool skipsZero = ramp.front().a == 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Bare pixels still take the colour, which keeps dark fringes off an icon when it is scaled.
            if (skipsZero && samples[i].value == 0 && picture.pixels[i].a > 0) continue;
            Apply(PaintFor(samples[i]), picture.pixels[i]);
        }
    }
    if (relief != 0) Emboss(picture);
}

glm::vec4 Layer::PaintFor(const Sample& sample) const {
    const float position = sample.value * static_cast<float>(ramp.size() - 1);
    // The ramp holds at least two colours here. With three, a value of 0.75 lies at 1.5, halfway
    // from the second to the third. Value 1 lies at 2, and the cap keeps it in the last pair, at
    // its far end.
    const std::size_t index = std::min(static_cast<std::size_t>(position), ramp.size() - 2);
    const glm::vec4 color = glm::mix(ramp[index], ramp[index + 1], position - static_cast<float>(index));
    // A tone of 0.5 leaves the colour alone; with `vary` 0.2, tones 0 and 1 scale it by 0.8 and
    // 1.2.
    return color * glm::vec4(glm::vec3(1 + vary * (sample.tone * 2 - 1)), opacity);
}

void Layer::Apply(glm::vec4 paint, glm::vec4& pixel) const {
    const glm::vec3 under(pixel);
    const glm::vec3 color(paint);
    switch (blend) {
        case Blend::Over: {
            // Half-opaque paint on a half-opaque pixel covers 0.75, and the paint has two thirds
            // of the colour. Where nothing is covered the division is avoided and the pixel takes
            // the paint's colour while staying clear.
            const float covered = paint.a + pixel.a * (1 - paint.a);
            pixel = glm::vec4(covered > 0 ? glm::mix(under, color, paint.a / covered) : color, covered);
            break;
        }
        case Blend::Multiply:
            pixel = glm::vec4(glm::mix(under, under * color, paint.a), pixel.a);
            break;
        case Blend::Add:
            pixel = glm::vec4(under + color * paint.a, pixel.a);
            break;
        case Blend::Erase:
            pixel.a *= 1 - paint.a;
            break;
        case Blend::Tint:
            pixel = glm::vec4(glm::mix(under, color, paint.a), pixel.a);
            break;
    }
}

/// Takes the pattern for a height and lights what is painted so far from above, a little from the left.
void Layer::Emboss(Picture& picture) const {
    const glm::ivec2 size = picture.size;
    const auto indexOf = [&](int x, int y) {
        // Wraps at the edges, so the shading of a repeating pattern has no seam; x = -1 becomes
        // the last column.
        return static_cast<std::size_t>((y + size.y) % size.y * size.x + (x + size.x) % size.x);
    };
    // The taller the picture, the smaller the step between neighbouring pixels. Scaling by height
    // makes up for it: relief 2 gives strength 1 at 256 pixels and 2 at 512.
    const float strength = relief * opacity * static_cast<float>(size.y) / kDefaultSize / 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float across = samples[indexOf(x + 1, y)].value - samples[indexOf(x - 1, y)].value;
            const float down = samples[indexOf(x, y + 1)].value - samples[indexOf(x, y - 1)].value;
            // A height that grows downwards faces the top and is lit. The slopes come from
            // `samples`, so changing pixels in place does not disturb their neighbours.
            const float light = std::clamp(1 + strength * (down + across / 2), 0.3F, 1.6F);
            picture.pixels[indexOf(x, y)] *= glm::vec4(glm::vec3(light), 1);
        }
    }
}

std::vector<Value> ReadLayers(Fields& fields) {
    std::vector<Value> layers;
    Flatten(fields.Require("layers"), layers);
    return layers;
}

Picture PaintTexture(const Value& recipe, Seed seed) {
    Fields fields(recipe);
    Picture picture(ReadExtent(fields, "size", kDefaultSize, kPictureSizes));
    const std::vector<Value> layers = ReadLayers(fields);
    fields.RejectUnknown();
    Chance chance(seed);
    // Seeds are drawn in the order of the list, so reordering layers hands them different draws
    // unless they set their own `seed`.
    for (const Value& layer : layers) Layer(layer, picture.size, chance.NextSeed()).PaintOn(picture);
    return picture;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    std::vector<glm::u8vec4> bytes;
    bytes.reserve(picture.pixels.size());
    // Conversion to a byte cuts off the fraction, so adding 0.5 rounds: 0.5 becomes 128.
    for (const glm::vec4& pixel : picture.pixels) bytes.emplace_back(glm::clamp(pixel, 0.0F, 1.0F) * kFullByte + 0.5F);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.size.x);
    image.height = static_cast<png_uint_32>(picture.size.y);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace vorn::media
