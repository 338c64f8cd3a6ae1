/*
 * Cleans the keys into points of strictly rising time, works out a slope for each inner one, and
 * interpolates between the two points around a time. A repeating curve is closed with a copy of
 * its first point one period later, so sampling only has to wrap the time into that stretch.
 */
#include "engine/animation/key_curve.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

/// The harmonic mean of the slopes on both sides of a key is never steep enough to overshoot either neighbour.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    // An axis stays at 0 where it turns round or is flat on one side. Slopes of 1 and 3 give 2 * 3
    // / 4 = 1.5.
    Vec3 slope{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        if (product > 0.0f) slope[axis] = 2.0f * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

KeyCurve::KeyCurve(const std::vector<Key>& keys, Interpolation interpolation, float period)
    : interpolation(interpolation), period(period) {
    for (const Key& key : keys) {
        // Two points at one time would make the slope between them a division by zero.
        if (!points.empty() && points.back().time == key.time) points.pop_back();
        points.push_back({key.time, key.value});
    }
    if (points.size() < 2) return;

    const Point first = points.front();
    // Keys at 0 and 3 with a period of 4 gain a point at 4. With a period of 0 the test fails and
    // the curve stays open.
    if (points.back().time < first.time + period) points.push_back({first.time + period, first.value});
    FindSlopes();
}

void KeyCurve::FindSlopes() {
    const auto slopeAfter = [this](std::size_t index) {
        return (points[index + 1].value - points[index].value) / (points[index + 1].time - points[index].time);
    };
    const std::size_t last = points.size() - 1;
    for (std::size_t index = 1; index < last; ++index) {
        points[index].slope = SlopeBetween(slopeAfter(index - 1), slopeAfter(index));
    }
    // Both ends are the same moment of the cycle and must share a slope, or the seam would show.
    // An open curve keeps 0 there and so eases in and out.
    if (period > 0.0f) points.front().slope = points.back().slope = SlopeBetween(slopeAfter(last - 1), slopeAfter(0));
}

bool KeyCurve::IsConstant() const {
    return std::ranges::all_of(points, [this](const Point& point) { return point.value == points.front().value; });
}

Vec3 KeyCurve::Sample(float time) const {
    if (points.empty()) return Vec3{0.0f};
    // With a first key at 1 and a period of 4, time 6 becomes 2 and time -1 becomes 3.
    if (period > 0.0f) time -= period * std::floor((time - points.front().time) / period);
    if (time <= points.front().time) return points.front().value;
    if (time >= points.back().time) return points.back().value;

    // The first point later than `time`. The returns above ensure that it exists and has one
    // before it.
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    const Point& from = *(next - 1);
    const Point& to = *next;
    if (interpolation == Interpolation::Step) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 change = to.value - from.value;
    if (interpolation == Interpolation::Linear) return from.value + change * t;

    const float left = 1.0f - t;
    // A cubic that meets both values and both slopes. Halfway, it is half the change plus an
    // eighth of the span times the difference of the slopes.
    return from.value + change * (t * t * (3.0f - 2.0f * t)) + (from.slope * left - to.slope * t) * (t * left * span);
}

}  // namespace vorn
