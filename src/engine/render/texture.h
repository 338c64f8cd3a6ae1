#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace vorn {

/// A colour as images store it: eight bits a channel, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(const Color& color);
Color ToColor(Pixel pixel);

/// An image in memory. It needs no graphics device: a copy goes to the device when it is first drawn, and again after
/// each edit. Pixels and texture coordinates both count from the lower-left corner.
class Texture {
public:
    Texture(int width, int height, Pixel fill = {});
    /// `pixels` holds `width` x `height` values, bottom row first.
    Texture(int width, int height, std::vector<Pixel> pixels);

    /// Reads a PNG or JPEG file. Throws when it cannot.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    /// The same from the bytes of such a file; null when it cannot.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// Makes the folder if need be. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    /// A place outside the image reads the nearest edge.
    Color GetPixel(int x, int y) const;
    /// A place outside the image is ignored.
    void SetPixel(int x, int y, const Color& color);
    /// The bilinear sample at `uv`, where (0, 0) is the lower-left corner of the image and (1, 1) the upper right.
    Color Sample(Vec2 uv) const;

    /// All pixels, bottom row first.
    std::span<const Pixel> Pixels() const { return pixels; }
    /// The same for writing. Ask again for every edit: it is this call that marks the texture as changed.
    std::span<Pixel> EditPixels();

    /// An independent image with the same pixels.
    std::shared_ptr<Texture> Copy() const;

    /// Whether smaller versions are made for drawing at a distance. On by default; off suits what changes often.
    bool UsesMipmaps() const { return mipmaps; }
    void SetUsesMipmaps(bool value);

    /// What a graphics device keeps for a texture; it goes when the texture does.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
        bool stale = true;
    };
    std::unique_ptr<DeviceCopy>& OnDevice() const { return deviceCopy; }

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
    bool mipmaps = true;
    mutable std::unique_ptr<DeviceCopy> deviceCopy;
};

}  // namespace vorn
