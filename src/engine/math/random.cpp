/*
 * Steps one 64-bit `state` and scrambles it in `Bits`, from which the other draws derive, so the
 * order of calls shapes the series.
 */
#include "engine/math/random.h"

namespace vorn {

std::uint64_t Random::Bits() {
    // The SplitMix generator: any seed is a good one, neighbouring seeds included.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    constexpr int kMantissaBits = 24;
    // The top 24 bits fit a float exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Bits() >> (64 - kMantissaBits)) / static_cast<float>((1 << kMantissaBits) - 1);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because `max - min` can exceed an int.
    return static_cast<int>(min + static_cast<std::int64_t>(Index(static_cast<std::size_t>(std::int64_t{max} - min))));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

std::size_t Random::Index(std::size_t count) { return count == 0 ? 0 : Bits() % count; }

Vec3 Random::InsideUnitSphere() {
    // Redrawing points in the cube's corners keeps the density even.
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace vorn
