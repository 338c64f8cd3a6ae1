#pragma once

#include <vector>

#include "engine/tween/tweens.h"

namespace vorn::detail {

/// The offsets of a shake or a punch: from rest through evenly timed turning points and back to rest.
class Swings {
public:
    Swings(const Shake& shake, float seconds, Random& random);
    Swings(const Punch& punch, float seconds);

    Vec3 operator()(float progress) const;

private:
    std::vector<Vec3> points{Vec3{0}};
};

}  // namespace vorn::detail
