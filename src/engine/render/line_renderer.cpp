/*
 * Draws a ribbon of one width and colour through a list of world points, and reports the box
 * around them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/detail/boxes.h"
#include "engine/render/effect_canvas.h"

namespace vorn {

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Effect>().Field("points", &LineRenderer::points).Field("width", &LineRenderer::width);
}

std::optional<Bounds> LineRenderer::WorldBounds() const {
    if (points.size() < 2) return std::nullopt;
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    return detail::Grown(bounds, width);
}

void LineRenderer::Draw(EffectCanvas& canvas) const {
    // The first point stands for the place of the whole band, so the list must not be empty here.
    canvas.BeginGroup(texture.Get(), blend, points.front(), lit);
    canvas.AddRibbon(points, width, color);
}

}  // namespace vorn
