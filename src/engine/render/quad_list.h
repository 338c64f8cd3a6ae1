#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/project.h"

namespace vorn {

struct QuadVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

/// Flat, textured, alpha-blended shapes, drawn in the order in which they were added. y is up. A null texture is plain
/// white; any other must live until the frame has been drawn. Clearing keeps the memory, so refilling allocates
/// nothing.
class QuadList {
public:
    /// Consecutive triangles that share a texture: one draw call.
    struct Run {
        const Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void Clear();

    /// Cuts what is added to the box from `min` to `max`, within any earlier clip, until the matching `PopClip`.
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    /// An upright rectangle that shows the part of `texture` from `uvMin` to `uvMax`.
    void AddRect(Vec2 min, Vec2 max, const Color& color, const Texture* texture = nullptr, Vec2 uvMin = {0, 0},
                 Vec2 uvMax = {1, 1});
    /// A convex four-sided shape, with its corners in order either way round.
    void AddQuad(const std::array<QuadVertex, 4>& corners, const Texture* texture);
    void AddTriangle(const std::array<QuadVertex, 3>& corners, const Texture* texture);

    /// Three for each triangle, already clipped.
    std::span<const QuadVertex> Vertices() const { return vertices; }
    std::span<const Run> Runs() const { return runs; }

private:
    void AddPolygon(std::span<const QuadVertex> corners, const Texture* texture);

    std::vector<QuadVertex> vertices;
    std::vector<Run> runs;
    std::vector<Rect> clips;
};

/// What the user interface shows in one frame. `Graphics::OnDrawUi` hands it out, empty, whenever a frame is drawn.
class UiFrame {
public:
    /// A flat piece of interface that stands in the world. It is seen from its local -Z side, x to the right.
    struct Panel {
        QuadList quads;
        Mat4 toWorld{1};
        Layer layer;
        bool lit = false;
    };

    void Clear();

    /// Drawn over everything, in pixels from the lower-left corner of the screen.
    QuadList& Overlay() { return overlay; }
    const QuadList& Overlay() const { return overlay; }

    /// Starts a panel whose point (x, y) lies at `toWorld * (x, y, 0, 1)`. Walls hide it, fog fades it, and cameras
    /// that show `layer` draw it. A `lit` panel is as dark as its surroundings, like paint; any other glows, like a
    /// screen. The list is valid until the next call.
    QuadList& AddPanel(const Mat4& toWorld, Layer layer, bool lit);
    std::span<const Panel> Panels() const { return {panels.data(), panelCount}; }

private:
    QuadList overlay;
    std::vector<Panel> panels;
    std::size_t panelCount = 0;
};

}  // namespace vorn
