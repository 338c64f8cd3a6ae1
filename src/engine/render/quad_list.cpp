/*
 * Shapes go in as convex polygons, are cut to the innermost clip box and come out as a triangle
 * list, grouped into runs by texture. Rectangles, quads and triangles all end in `AddPolygon`,
 * which alone adds vertices and runs and so keeps the two in step. `UiFrame` hands out such lists
 * and reuses its panels from frame to frame.
 */
#include "engine/render/quad_list.h"

#include "engine/render/detail/polygon.h"

namespace vorn {
namespace {

QuadVertex Between(const QuadVertex& from, const QuadVertex& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

}  // namespace

void QuadList::Clear() {
    vertices.clear();
    runs.clear();
    clips.clear();
}

// Each entry is already the overlap of all those below it, so only the last one has to be tested.
// Inside a clip from 0 to 10, pushing 5 to 20 stores 5 to 10.
void QuadList::PushClip(Vec2 min, Vec2 max) {
    if (!clips.empty()) {
        min = glm::max(min, clips.back().min);
        max = glm::min(max, clips.back().max);
    }
    clips.push_back({min, max});
}

void QuadList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void QuadList::AddRect(Vec2 min, Vec2 max, const Color& color, const Texture* texture, Vec2 uvMin, Vec2 uvMax) {
    AddQuad({QuadVertex{min, uvMin, color}, QuadVertex{{max.x, min.y}, {uvMax.x, uvMin.y}, color},
             QuadVertex{max, uvMax, color}, QuadVertex{{min.x, max.y}, {uvMin.x, uvMax.y}, color}},
            texture);
}

void QuadList::AddQuad(const std::array<QuadVertex, 4>& corners, const Texture* texture) {
    AddPolygon(corners, texture);
}

void QuadList::AddTriangle(const std::array<QuadVertex, 3>& corners, const Texture* texture) {
    AddPolygon(corners, texture);
}

// Clipping the shapes here, not on the device, works for panels in the world too and never splits a draw call.
void QuadList::AddPolygon(std::span<const QuadVertex> corners, const Texture* texture) {
    detail::ConvexPolygon<QuadVertex> polygon{corners};
    if (!clips.empty()) {
        const Rect& clip = clips.back();
        // Both distances are positive inside the box and negative outside it.
        for (int axis = 0; axis < 2; ++axis) {
            polygon.Cut([&](const QuadVertex& corner) { return corner.position[axis] - clip.min[axis]; }, Between);
            polygon.Cut([&](const QuadVertex& corner) { return clip.max[axis] - corner.position[axis]; }, Between);
        }
    }
    const std::span<const QuadVertex> kept = polygon.Corners();
    if (kept.size() < 3) return;

    // Only the last run can grow, because the order of drawing must hold: textures A, B, A make
    // three runs.
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, vertices.size(), 0});
    // A fan about the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::size_t index = 2; index < kept.size(); ++index) {
        vertices.insert(vertices.end(), {kept[0], kept[index - 1], kept[index]});
    }
    runs.back().vertexCount = vertices.size() - runs.back().firstVertex;
}

void UiFrame::Clear() {
    overlay.Clear();
    // The panels stay in the vector, so their lists keep their memory.
    panelCount = 0;
}

QuadList& UiFrame::AddPanel(const Mat4& toWorld, Layer layer, bool lit) {
    // Growing the vector can move the panels, which ends the life of a list handed out before.
    if (panelCount == panels.size()) panels.emplace_back();
    Panel& panel = panels[panelCount++];
    // The slot may hold a panel of an earlier frame, so every field is set anew.
    panel.quads.Clear();
    panel.toWorld = toWorld;
    panel.layer = layer;
    panel.lit = lit;
    return panel.quads;
}

}  // namespace vorn
