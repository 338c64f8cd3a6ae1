#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace vorn::detail {

/// A small convex polygon that can be cut by half-spaces without allocating.
template <typename Corner>
class ConvexPolygon {
public:
    /// A quad gains at most one corner for each cut, and nothing cuts it more than six times.
    static constexpr std::size_t kCapacity = 10;

    explicit ConvexPolygon(std::span<const Corner> initial) {
        for (const Corner& corner : initial) Append(corner);
    }

    std::span<const Corner> Corners() const { return {corners.data(), count}; }

    /// Keeps the side on which `distance(corner)` is not negative. `between(a, b, t)` makes the new corners.
    template <typename Distance, typename Between>
    void Cut(Distance distance, Between between) {
        const ConvexPolygon before = *this;
        count = 0;
        for (std::size_t index = 0; index < before.count; ++index) {
            const Corner& from = before.corners[index];
            const Corner& to = before.corners[(index + 1) % before.count];
            const float fromDistance = distance(from);
            const float toDistance = distance(to);
            if (fromDistance >= 0) Append(from);
            if ((fromDistance > 0 && toDistance < 0) || (fromDistance < 0 && toDistance > 0)) {
                Append(between(from, to, fromDistance / (fromDistance - toDistance)));
            }
        }
    }

private:
    void Append(const Corner& corner) {
        if (count < kCapacity) corners[count++] = corner;
    }

    std::array<Corner, kCapacity> corners{};
    std::size_t count = 0;
};

}  // namespace vorn::detail
