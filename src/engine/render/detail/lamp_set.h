#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/detail/gl_device.h"

namespace vorn {
class Light;
class LightBox;
}  // namespace vorn

namespace vorn::detail {

class OcclusionBuffer;

/// One bit for each lamp of a `LampSet`.
using LampMask = std::uint64_t;

/// The lights that matter to one camera's view.
class LampSet {
public:
    struct Lamp {
        const Light* light = nullptr;
        LampData data;
        /// Everything that it can light.
        Bounds reach;
        /// How bright its flicker leaves it now, from 0 to 1.
        float steadiness = 1;
        float distance = 0;
    };

    /// Keeps the lights whose reach can be seen; the nearest, if there are more than a mask has bits.
    void Gather(std::span<Light* const> lights, std::span<LightBox* const> boxes, const OcclusionBuffer& view, Vec3 eye,
                double seconds);

    std::span<const Lamp> Lamps() const { return lamps; }
    /// The lamps that light the box from the positive side of the plane `front`, which may be zero for any side; the
    /// strongest, if there are more than one draw call takes.
    LampMask Touching(const Bounds& box, const Vec4& front) const;
    /// Valid until the next call.
    std::span<const LampData> Select(LampMask mask);
    /// The light that the lamps give at a point, averaged over the ways that a surface there could face.
    Vec3 LightAt(Vec3 point) const;

private:
    std::vector<Bounds> rooms;
    std::vector<Lamp> lamps;
    std::array<LampData, kMaxLampsPerDraw> selection;
};

/// Colours are written as the screen shows them, but light adds up in their squares.
inline Vec3 ToLinear(const Color& color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

}  // namespace vorn::detail
