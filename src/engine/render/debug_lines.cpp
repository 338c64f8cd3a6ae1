/*
 * Collects lines during a frame and draws them as ribbons in a single group. The list is emptied
 * in the input phase, so a line that is to stay must be added again each frame.
 */
#include "engine/render/debug_lines.h"

#include "engine/render/effect_canvas.h"

namespace vorn {
namespace {

constexpr float kLineWidth = 0.015f;

}  // namespace

DebugLines::DebugLines(World& world) { world.At(Phase::Input).Add(this, &DebugLines::Clear); }

void DebugLines::Add(Vec3 from, Vec3 to, const Color& color) {
    if (shown) lines.push_back({from, to, color});
}

void DebugLines::Draw(EffectCanvas& canvas) const {
    if (lines.empty()) return;
    canvas.BeginGroup(nullptr, Blend::Transparent, canvas.Eye(), false);
    for (const Line& line : lines) canvas.AddRibbon(std::array{line.from, line.to}, kLineWidth, line.color);
}

}  // namespace vorn
