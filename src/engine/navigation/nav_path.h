#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/math.h"

namespace vorn {

enum class NavPathStatus {
    None,      ///< an end of the way is not near the mesh
    Partial,   ///< leads as near to the goal as one can walk
    Complete,  ///< leads to the goal
};

/// A way over the navigation mesh. Reuse one for a query that is made every frame.
struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    /// The point that was asked for.
    Vec3 goal{0};
    /// The start, every turn and the end, on the ground. Empty when no way was found.
    std::vector<Vec3> corners;
    /// The indices of the corners at which a link begins; it ends at the next corner.
    std::vector<std::size_t> linkStarts;

    /// A partial path counts.
    bool Found() const { return status != NavPathStatus::None; }
    float Length() const;
    void Clear();
};

/// The two ends of a link, in the direction in which it is crossed.
struct NavLinkEnds {
    Vec3 start{0};
    Vec3 end{0};

    bool operator==(const NavLinkEnds&) const = default;
};

}  // namespace vorn
