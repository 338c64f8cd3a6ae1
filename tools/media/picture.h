#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

#include "media/patterns.h"

namespace vorn::media {

inline constexpr Range kPictureSizes{2, 2048};

/// Pixels row by row from the top, as sRGB colours and an opacity that is not multiplied in.
struct Picture {
    explicit Picture(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y), glm::vec4(0)) {}

    glm::ivec2 size;
    std::vector<glm::vec4> pixels;
};

/// One coat of paint. Its pattern is worked out once, so a video can lay it on many frames.
class Layer {
public:
    Layer(const Value& recipe, glm::ivec2 size, Seed seed);

    void PaintOn(Picture& picture) const;

private:
    enum class Blend { Over, Multiply, Add, Erase, Tint };

    glm::vec4 PaintFor(const Sample& sample) const;
    void Apply(glm::vec4 paint, glm::vec4& pixel) const;
    void Emboss(Picture& picture) const;

    std::vector<Sample> samples;
    /// The colours from value 0 to value 1.
    std::vector<glm::vec4> ramp;
    Blend blend = Blend::Over;
    float opacity = 1;
    float vary = 0;
    float relief = 0;
};

/// The `layers` of a recipe; a list among them stands for its entries, so that recipes can share a group.
std::vector<Value> ReadLayers(Fields& fields);

Picture PaintTexture(const Value& recipe, Seed seed);
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace vorn::media
