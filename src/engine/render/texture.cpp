/*
 * Moves images between files, memory and colours, with SDL reading and writing the formats. `Load`
 * and `Decode` share `FromSurface`, which brings any decoded image to one pixel layout and turns
 * its rows over; `SavePng` turns them back. Later changes to the pixels pass through `EditPixels`,
 * which marks the copy on the device as stale.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace vorn {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kChannelMax = 255.0f;

// Clamped first, as a value beyond the range would not fit in eight bits. 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t ToChannel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

std::size_t PixelCount(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument(fmt::format("a texture cannot be {} by {} pixels", width, height));
    }
    // Widened before multiplying, so that the product of two large sizes does not overflow an
    // `int`.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

/// Image files keep their top row first, textures their bottom row.
void* RowFromBottom(const SDL_Surface& surface, int row) {
    // `pitch` is the distance in bytes between rows and can exceed the width of the pixels, which
    // is why images are copied row by row. In an image four high, row 0 is the surface's row 3.
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(surface.h - 1 - row) * surface.pitch;
}

/// Null when there is no surface.
std::shared_ptr<Texture> FromSurface(const Surface& decoded) {
    // This format has the bytes in the order r, g, b, a, as `Pixel` does, so whole rows can be
    // copied.
    const Surface rgba{decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface};
    if (!rgba) return nullptr;

    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    const std::span<Pixel> pixels = texture->EditPixels();
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&pixels[row * rgba->w], RowFromBottom(*rgba, row), rgba->w * sizeof(Pixel));
    }
    return texture;
}

}  // namespace

Pixel ToPixel(const Color& color) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}

Color ToColor(Pixel pixel) {
    return {pixel.r / kChannelMax, pixel.g / kChannelMax, pixel.b / kChannelMax, pixel.a / kChannelMax};
}

Texture::Texture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(PixelCount(width, height), fill) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    // `this->` matters: the parameter of the same name has been moved from.
    if (this->pixels.size() != PixelCount(width, height)) {
        throw std::invalid_argument(fmt::format("{} pixels do not fill {} by {}", this->pixels.size(), width, height));
    }
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    auto texture = FromSurface({IMG_Load(file.c_str()), SDL_FreeSurface});
    if (!texture) throw std::runtime_error(fmt::format("cannot read the image {}: {}", file.string(), IMG_GetError()));
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL frees the stream whether or not the decoding succeeds.
    return FromSurface({IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface});
}

void Texture::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    // Without a surface the loop is skipped, and the test below reports the failure.
    for (int row = 0; surface && row < height; ++row) {
        std::memcpy(RowFromBottom(*surface, row), &pixels[row * width], width * sizeof(Pixel));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write the image {}: {}", file.string(), IMG_GetError()));
    }
}

Color Texture::GetPixel(int x, int y) const {
    return ToColor(pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]);
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    EditPixels()[y * width + x] = ToPixel(color);
}

Color Texture::Sample(Vec2 uv) const {
    // Pixel centres lie at halves. In an image four wide, u = 0.5 gives 2 - 0.5 = 1.5, an even mix
    // of pixels 1 and 2. At u = 0 the place is -0.5, and `GetPixel` clamps pixel -1 to 0. `floor`
    // is needed there, since a plain cast would round towards zero.
    const Vec2 place = glm::clamp(uv, 0.0f, 1.0f) * Size() - 0.5f;
    const Vec2 corner = glm::floor(place);
    const Vec2 weight = place - corner;
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    const Color lower = Lerp(GetPixel(x, y), GetPixel(x + 1, y), weight.x);
    const Color upper = Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), weight.x);
    return Lerp(lower, upper, weight.y);
}

std::span<Pixel> Texture::EditPixels() {
    if (deviceCopy) deviceCopy->stale = true;
    return pixels;
}

std::shared_ptr<Texture> Texture::Copy() const {
    // The copy on the device is not shared; the new texture starts without one.
    auto copy = std::make_shared<Texture>(width, height, pixels);
    copy->mipmaps = mipmaps;
    return copy;
}

void Texture::SetUsesMipmaps(bool value) {
    mipmaps = value;
    // The device made its copy under the old setting.
    if (deviceCopy) deviceCopy->stale = true;
}

}  // namespace vorn
