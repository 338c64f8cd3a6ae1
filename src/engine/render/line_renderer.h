#pragma once

#include "engine/render/effect.h"

namespace vorn {

/// A band through points of the world, wherever its object is.
class LineRenderer final : public Effect {
public:
    static void Describe(Schema<LineRenderer>& schema);

    std::span<const Vec3> Points() const { return points; }
    /// Fewer than two points draw nothing. It allocates only for more points than it has had before.
    void SetPoints(std::span<const Vec3> value) { points.assign(value.begin(), value.end()); }

    std::optional<Bounds> WorldBounds() const override;
    void Draw(EffectCanvas& canvas) const override;

private:
    std::vector<Vec3> points;
    float width = 0.1f;
};

}  // namespace vorn
