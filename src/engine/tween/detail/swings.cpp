/*
 * Turns a shake or a punch into a list of offsets and glides from one to the next as progress
 * grows. Both constructors add at least two swings and a final zero to the initial zero, so
 * `operator()` can count on two neighbouring points.
 */
#include "engine/tween/detail/swings.h"

namespace vorn::detail {
namespace {

constexpr float kFewestSwings = 2;
constexpr float kMostSwings = 10'000;

int CountSwings(int vibrato, float seconds) {
    // `vibrato` counts swings per second: 10 over 0.5 seconds gives 5, over 0.1 seconds the
    // minimum of 2.
    return static_cast<int>(std::clamp(static_cast<float>(vibrato) * seconds, kFewestSwings, kMostSwings));
}

float Fade(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

}  // namespace

Swings::Swings(const Shake& shake, float seconds, Random& random) {
    const int count = CountSwings(shake.vibrato, seconds);
    // A diagonal uses the full strength of every axis, whichever of them are set.
    Vec3 direction{1};
    for (int swing = 0; swing < count; ++swing) {
        const Vec3 axis = Normalized(glm::cross(direction, random.InsideUnitSphere()));
        const float miss = random.Range(0.0f, shake.randomness);
        direction = axis == Vec3{0} ? -direction : AroundAxis(axis, miss) * -direction;
        const float size = shake.fadeOut ? Fade(swing, count) : 1;
        // The diagonal is longer than 1 and may turn onto a single axis as 1.73, so the clamp
        // keeps each axis within its strength.
        points.push_back(glm::clamp(direction, -1.0f, 1.0f) * shake.strength * size);
    }
    points.emplace_back(0);
}

Swings::Swings(const Punch& punch, float seconds) {
    const int count = CountSwings(punch.vibrato, seconds);
    for (int swing = 0; swing < count; ++swing) {
        const float side = swing % 2 == 0 ? 1 : -Clamp01(punch.elasticity);
        points.push_back(punch.strength * side * Fade(swing, count));
    }
    points.emplace_back(0);
}

Vec3 Swings::operator()(float progress) const {
    const float position = Clamp01(progress) * static_cast<float>(points.size() - 1);
    // At progress 1 the position is the last point, which has no successor, so the last segment is
    // used to its end.
    const std::size_t index = std::min(static_cast<std::size_t>(position), points.size() - 2);
    return Lerp(points[index], points[index + 1], ApplyEase(Ease::InOutSine, position - static_cast<float>(index)));
}

}  // namespace vorn::detail
