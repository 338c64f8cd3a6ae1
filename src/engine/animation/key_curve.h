#pragma once

#include <vector>

#include "engine/math/math.h"

namespace vorn {

/// How a curve gets from one key to the next.
enum class Interpolation {
    /// Flows through the keys, comes to rest where it turns round, and never overshoots a key.
    Smooth,
    Linear,
    /// Holds each key until the next.
    Step,
};

/// Three numbers that change over time: a position, a set of angles or a scale.
class KeyCurve {
public:
    struct Key {
        float time = 0.0f;
        Vec3 value{0.0f};
    };

    KeyCurve() = default;

    /// Keys come in the order of time; of two at one time the second holds. With a `period` the curve
    /// repeats: the last key leads to the first, unless both ends of the period have a key of their own.
    KeyCurve(const std::vector<Key>& keys, Interpolation interpolation, float period = 0.0f);

    /// Before the first key and after the last, an open curve holds their values.
    Vec3 Sample(float time) const;

    bool IsEmpty() const { return points.empty(); }
    bool IsConstant() const;

private:
    struct Point {
        float time;
        Vec3 value;
        Vec3 slope{0.0f};
    };

    void FindSlopes();

    std::vector<Point> points;
    Interpolation interpolation = Interpolation::Smooth;
    float period = 0.0f;
};

}  // namespace vorn
