#pragma once

#include "engine/scene/world.h"

namespace vorn {

class EffectCanvas;

/// Thin lines that show a developer what code is looking at. Until they are switched on, adding one does nothing.
class DebugLines final : public System {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    explicit DebugLines(World& world);

    void SetShown(bool value) { shown = value; }
    /// The line lasts for this frame.
    void Add(Vec3 from, Vec3 to, const Color& color);
    std::span<const Line> Lines() const { return lines; }

    void Draw(EffectCanvas& canvas) const;

private:
    void Clear() { lines.clear(); }

    std::vector<Line> lines;
    bool shown = false;
};

}  // namespace vorn
