/*
 * Turns billboards, ribbons and quad lists into world-space triangles in one vertex list, in which
 * each group owns an unbroken range. `Reset` comes first for a view, since the shapes are built
 * from its eye and axes. Billboards and ribbons extend the last group, so `BeginGroup` must
 * precede them, while `AddQuads` opens groups of its own.
 */
#include "engine/render/effect_canvas.h"

namespace vorn {

Texture EffectCanvas::MakeSoftSpot() {
    constexpr int kSide = 64;
    Texture texture{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps pixels 0 to 63 onto -1 to 1, so the outermost pixels lie exactly on the edge.
            const Vec2 offset = Vec2{x, y} / (kSide - 1.0f) * 2.0f - 1.0f;
            const float closeness = Clamp01(1 - glm::length(offset));
            // Squaring softens the rim: halfway out the alpha is 0.25. The corners lie beyond 1
            // and are clamped to nothing.
            texture.SetPixel(x, y, Color{}.WithAlpha(closeness * closeness));
        }
    }
    return texture;
}

void EffectCanvas::Reset(Vec3 newEye, const Quat& facing) {
    eye = newEye;
    right = facing * kRight;
    up = facing * kUp;
    groups.clear();
    vertices.clear();
}

void EffectCanvas::BeginGroup(const Texture* texture, Blend blend, Vec3 center, bool lit) {
    // Whatever is not additive is drawn as transparent.
    const Blend seeThrough = blend == Blend::Additive ? blend : Blend::Transparent;
    groups.push_back({.state = {texture, seeThrough}, .center = center, .lit = lit, .firstVertex = vertices.size()});
}

void EffectCanvas::AddBillboard(Vec3 center, float size, float degrees, const Color& color) {
    const float cosine = std::cos(glm::radians(degrees)) * size * 0.5f;
    const float sine = std::sin(glm::radians(degrees)) * size * 0.5f;
    // Half the sides of the square, turned within the plane of the camera.
    const Vec3 x = right * cosine + up * sine;
    const Vec3 y = up * cosine - right * sine;
    const Pixel pixel = ToPixel(color);
    AddQuad({{{center - x - y, {0, 0}, pixel},
              {center + x - y, {1, 0}, pixel},
              {center + x + y, {1, 1}, pixel},
              {center - x + y, {0, 1}, pixel}}});
}

void EffectCanvas::AddRibbon(std::span<const Vec3> points, float width, const Color& color) {
    // The width divides the lengths below.
    if (width <= 0) return;
    // `u` grows past 1 along the band. This holds for everything else in the group too.
    groups.back().state.repeats = true;
    const Pixel pixel = ToPixel(color);
    float u = 0;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec3 from = points[index];
        const Vec3 to = points[index + 1];
        // Perpendicular to both the segment and the line to the eye, which turns the flat side to
        // the camera.
        const Vec3 side = Normalized(glm::cross(Normalized(to - from), eye - from)) * (width * 0.5f);
        // A segment of 2 metres at a width of 0.5 advances `u` by 4.
        const float nextU = u + Distance(from, to) / width;
        AddQuad({{{from - side, {u, 0}, pixel},
                  {to - side, {nextU, 0}, pixel},
                  {to + side, {nextU, 1}, pixel},
                  {from + side, {u, 1}, pixel}}});
        u = nextU;
    }
}

void EffectCanvas::AddQuads(const QuadList& quads, const Mat4& toWorld, bool lit) {
    for (const QuadList::Run& run : quads.Runs()) {
        // Each run has its own texture and thus its own group, but all sort by the origin of
        // `toWorld`.
        BeginGroup(run.texture, Blend::Transparent, Vec3{toWorld[3]}, lit);
        for (const QuadVertex& vertex : quads.Vertices().subspan(run.firstVertex, run.vertexCount)) {
            vertices.push_back({Vec3{toWorld * Vec4{vertex.position, 0, 1}}, vertex.uv, ToPixel(vertex.color)});
        }
        groups.back().vertexCount = run.vertexCount;
    }
}

std::span<detail::FlatVertex> EffectCanvas::VerticesOf(const Group& group) {
    // The span points into `vertices`, so it is void once more shapes are added.
    return std::span{vertices}.subspan(group.firstVertex, group.vertexCount);
}

void EffectCanvas::AddQuad(const std::array<detail::FlatVertex, 4>& corners) {
    vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    // Counted from the start of the group, so any number of quads may follow each other.
    groups.back().vertexCount = vertices.size() - groups.back().firstVertex;
}

}  // namespace vorn
