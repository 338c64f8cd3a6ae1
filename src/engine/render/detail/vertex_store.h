#pragma once

#include <span>
#include <vector>

#include "engine/render/detail/gl_device.h"
#include "engine/render/renderer.h"

namespace vorn::detail {

/// Keeps the surfaces of all renderers on the device, in world space and in one buffer, so that any of them can share
/// a draw call. A surface is written when it is first seen and again only after it has moved or changed.
class VertexStore {
public:
    explicit VertexStore(GlDevice& device) : device(device) {}

    /// Makes sure that all of these are stored as they now are.
    void Hold(std::span<PlacedSurface* const> surfaces);

private:
    bool HasRoomFor(std::span<PlacedSurface* const> surfaces) const;
    void StartOver(std::span<PlacedSurface* const> surfaces);
    void Write(const PlacedSurface& surface);

    GlDevice& device;
    std::size_t capacity = 0;
    std::size_t used = 0;
    /// Counts the times that the buffer was emptied. Places handed out before that are void.
    std::uint32_t generation = 1;
    std::vector<SurfaceVertex> scratch;
};

}  // namespace vorn::detail
