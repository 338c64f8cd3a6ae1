#pragma once

#include <cstdint>
#include <string_view>

namespace vorn::media {

using Seed = std::uint32_t;

/// A new seed that is unrelated to `seed` and to those derived with any other `index`.
constexpr Seed Derive(Seed seed, std::uint32_t index) {
    Seed bits = seed * 0x2C1B3C6DU + (index + 1) * 0x9E3779B9U;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
    bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
    return bits ^ (bits >> 16);
}

/// A number in [0, 1).
constexpr float UnitOf(Seed seed) { return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24); }

/// A hash that is the same on every machine.
constexpr std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
    return hash;
}

/// A repeatable stream of random numbers.
class Chance {
public:
    explicit Chance(Seed seed) : seed(seed) {}

    Seed NextSeed() { return Derive(seed, drawn++); }
    float Unit() { return UnitOf(NextSeed()); }
    /// A number in [-1, 1).
    float Signed() { return Unit() * 2 - 1; }

private:
    Seed seed;
    std::uint32_t drawn = 0;
};

}  // namespace vorn::media
