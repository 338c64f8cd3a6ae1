#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace vorn {

/// A seeded source of random numbers that gives the same series on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// In [0, 1].
    float Value();
    /// `max` is never drawn; an empty range answers `min`.
    int Range(int min, int max);
    /// Both ends can be drawn.
    float Range(float min, float max);
    /// An index into a list of `count` entries, which must not be empty.
    std::size_t Index(std::size_t count);
    Vec3 InsideUnitSphere();
    std::uint64_t Bits();

private:
    std::uint64_t state;
};

}  // namespace vorn
