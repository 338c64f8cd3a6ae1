#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace vorn::detail {

/// A vertex of a lit surface, in world space, with its material's values written into it.
struct SurfaceVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
    std::array<std::int8_t, 4> normal;
    /// Emission, with the shine in alpha.
    Pixel glow;
};

/// A vertex of something unlit: a particle, a line, a piece of interface.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

/// What has to be the same for triangles to share a draw call.
struct DrawState {
    const Texture* texture = nullptr;
    Blend blend = Blend::Opaque;
    bool repeats = false;

    bool operator==(const DrawState&) const = default;
};

/// A light as the surface shader reads it. The default one gives no light.
struct LampData {
    Vec3 position{0};
    float inverseRangeSquared = 1;
    Vec3 color{0};
    /// A spot's share in the direction d towards the lamp is `dot(d, cone) + coneOffset`, cut to 0..1.
    float coneOffset = 1;
    Vec4 cone{0};
    Vec4 boxCentre{0};
    Vec4 boxHalfSize{0};
};

inline constexpr std::size_t kMaxLampsPerDraw = 8;

/// What holds for everything that one camera draws.
struct ViewData {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    /// Colour and density.
    Vec4 fog{0};
    Vec3 ambientSky{0};
    Vec3 ambientGround{0};
    float vignette = 0;
    bool testsDepth = true;
};

/// The sky as its shader reads it.
struct SkyData {
    /// Takes (x, y, 1), for a point of the screen from -1 to 1, to the direction seen there.
    glm::mat3 rays{1};
    std::array<Vec4, 4> rows{};
    const Texture* noise = nullptr;
};

/// The only code that speaks OpenGL ES. A context must be current for as long as a device lives.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();

    /// `fine` is the higher quality level: smooth edges, sharper textures, relief and highlights.
    void BeginFrame(int width, int height, bool fine);
    /// What is drawn after this goes straight to the screen, without smoothing.
    void EndWorld();
    /// The picture of the frame just drawn.
    std::shared_ptr<Texture> ReadPixels() const;

    /// Forgets the depth of earlier views and keeps their colours.
    void BeginView(const ViewData& view);
    void Fill(const Color& color);

    /// Makes room for `count` surface vertices and loses the present ones.
    void ResizeVertexStore(std::size_t count);
    void StoreVertices(std::size_t first, std::span<const SurfaceVertex> vertices);

    void DrawSurfaces(const DrawState& state, std::span<const LampData> lamps, std::span<const std::uint32_t> indices);
    void DrawFlat(const DrawState& state, std::span<const FlatVertex> vertices);
    /// Fills what nothing has been drawn on.
    void DrawSky(const SkyData& sky);

    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }

private:
    struct Resources;
    struct Program;

    void Use(Program& program, const DrawState& state);
    void BindTexture(const Texture& texture, bool repeats);
    void CountDraw(std::size_t vertexCount);

    std::unique_ptr<Resources> resources;
    ViewData view;
    std::uint64_t viewNumber = 0;
    int width = 0;
    int height = 0;
    bool fine = false;
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace vorn::detail
