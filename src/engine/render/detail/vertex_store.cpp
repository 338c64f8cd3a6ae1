/*
 * Copies surfaces into one device buffer in world space and rewrites just those marked stale.
 * Places are handed out from the front of the buffer, and `used` grows until a request no longer
 * fits. The buffer is then emptied and `generation` raised, which voids all earlier places at once
 * without visiting their surfaces.
 */
#include "engine/render/detail/vertex_store.h"

#include "engine/render/detail/boxes.h"
#include "engine/render/detail/shapes.h"

namespace vorn::detail {
namespace {

constexpr std::size_t kMinCapacity = std::size_t{1} << 19;
/// How many views' worth of vertices the buffer holds at least, so that it is rarely emptied.
constexpr std::size_t kHeadroom = 4;

std::array<std::int8_t, 4> PackNormal(Vec3 normal) {
    // Directions fill -127 to 127 and the cast cuts off the fraction, so 0.5 becomes 63. The
    // fourth byte is unused.
    const Vec3 scaled = Normalized(normal) * 127.0f;
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z),
            0};
}

bool IsScaled(const glm::mat3& axes) {
    // Lets through the rounding errors of a pure rotation.
    constexpr float kSlack = 1e-3f;
    return glm::any(
        glm::greaterThan(glm::abs(Vec3{Length(axes[0]), Length(axes[1]), Length(axes[2])} - 1.0f), Vec3{kSlack}));
}

/// How much `axes` stretch a face along the two directions of its texture.
Vec2 Stretch(const glm::mat3& axes, Vec3 normal) {
    // Without a normal there are no face axes to measure along.
    if (normal == Vec3{0}) return Vec2{1};
    const auto [right, up] = FaceAxes(normal);
    // An object scaled by 2 along X gives (2, 1) for a face that looks along Z.
    return {Length(axes * right), Length(axes * up)};
}

}  // namespace

void VertexStore::Hold(std::span<PlacedSurface* const> surfaces) {
    // Has to come before any place is handed out, because starting over voids them all.
    if (!HasRoomFor(surfaces)) StartOver(surfaces);
    for (PlacedSurface* surface : surfaces) {
        PlacedSurface::Storage& storage = surface->storage;
        // A surface listed twice gets its place once, as its generation matches the second time.
        if (storage.generation != generation) {
            storage = {.generation = generation, .firstVertex = static_cast<std::uint32_t>(used)};
            used += surface->source->vertices.size();
        }
        if (storage.stale) Write(*surface);
        storage.stale = false;
    }
}

bool VertexStore::HasRoomFor(std::span<PlacedSurface* const> surfaces) const {
    std::size_t needed = used;
    for (const PlacedSurface* surface : surfaces) {
        if (surface->storage.generation != generation) needed += surface->source->vertices.size();
    }
    // With a capacity of 0 this fails even for an empty list, so the first `Hold` creates the
    // buffer.
    return needed < capacity;
}

// Nothing is ever freed singly: what destroyed renderers left behind goes here, and the living come back when seen.
void VertexStore::StartOver(std::span<PlacedSurface* const> surfaces) {
    std::size_t needed = 0;
    for (const PlacedSurface* surface : surfaces) needed += surface->source->vertices.size();
    // The capacity never shrinks. Surfaces with 200,000 vertices in all ask for 800,000.
    capacity = std::max({capacity, kMinCapacity, needed * kHeadroom});
    device.ResizeVertexStore(capacity);
    used = 0;
    ++generation;
}

void VertexStore::Write(const PlacedSurface& surface) {
    const Material& material = *surface.material;
    const Mat4& toWorld = *surface.toWorld;
    const glm::mat3 toWorldNormal = NormalMatrix(toWorld);
    const Vec2 repeatsPerMetre = 1.0f / material.TileSize();
    // An unlit material moves its colour from albedo to emission and leaves only the alpha behind.
    const Color albedo = material.IsUnlit() ? Color{0, 0, 0, surface.color.a} : surface.color;
    const Color emission = material.IsUnlit() ? surface.color : material.Emission();

    // A repeating texture keeps its size in metres on a scaled object.
    const glm::mat3 axes{toWorld};
    const bool keepsSize = material.GetTexture() && !material.Fits() && IsScaled(axes);

    // Kept between calls to reuse its memory.
    scratch.clear();
    for (const MeshVertex& vertex : surface.source->vertices) {
        const Vec2 metres = keepsSize ? vertex.metres * Stretch(axes, vertex.normal) : vertex.metres;
        // The alpha of `glow` carries the shine, not an opacity.
        scratch.push_back({.position = Vec3{toWorld * Vec4{vertex.position, 1}},
                           .uv = material.Fits() ? vertex.fitted : metres * repeatsPerMetre,
                           .color = ToPixel(albedo * vertex.tint),
                           .normal = PackNormal(toWorldNormal * vertex.normal),
                           .glow = ToPixel((emission * vertex.tint).WithAlpha(material.Shine()))});
    }
    device.StoreVertices(surface.storage.firstVertex, scratch);
}

}  // namespace vorn::detail
