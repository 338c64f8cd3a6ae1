#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/physics/detail/proxy.h"

namespace vorn::detail {

using Shelves = std::initializer_list<Shelf>;

/// Finds the colliders whose bounds are near a box or a line. What a search answers is valid until the next search.
class ColliderIndex {
public:
    /// Files a proxy under its present bounds, or moves it there.
    void File(Proxy& proxy, Shelf shelf);
    void Remove(Proxy& proxy);

    std::span<Proxy* const> Near(const btDbvtVolume& bounds, Shelves shelves);
    std::span<Proxy* const> Along(const btVector3& from, const btVector3& to, Shelves shelves);

private:
    /// One bounding-volume tree, and how many leaves it has taken since it was last balanced.
    struct Tree {
        btDbvt nodes;
        int newLeaves = 0;
    };

    Tree& TreeOf(Shelf shelf) { return trees[static_cast<std::size_t>(shelf)]; }
    const btDbvt& Balanced(Shelf shelf);

    std::array<Tree, 4> trees;
    btNodeStack stack;
    std::vector<Proxy*> found;
};

/// The bounds that hold `bounds` all along a motion, and `margin` around that.
btDbvtVolume Swept(btDbvtVolume bounds, const btVector3& motion, btScalar margin);

}  // namespace vorn::detail
