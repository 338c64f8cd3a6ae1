#include "engine/physics/detail/collider_index.h"

namespace vorn::detail {
namespace {

/// Moving leaves are filed with room to spare, so that most moves leave their tree alone.
constexpr btScalar kSlack = 0.25;
/// A tree that has taken this many leaves one by one, as at a level's load, is worth building anew.
constexpr int kLeavesBeforeBalancing = 256;
constexpr int kLeavesJoinedBottomUp = 8;

/// Lists the proxies of the leaves that a search visits.
struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<Proxy*>& found) : found(found) { found.clear(); }

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }

    std::vector<Proxy*>& found;
};

}  // namespace

void ColliderIndex::File(Proxy& proxy, Shelf shelf) {
    if (proxy.IsOn() && proxy.shelf == shelf) {
        btDbvtVolume bounds = proxy.bounds;
        TreeOf(shelf).nodes.update(proxy.leaf, bounds, kSlack);
        return;
    }
    Remove(proxy);
    Tree& tree = TreeOf(shelf);
    proxy.shelf = shelf;
    proxy.leaf = tree.nodes.insert(proxy.bounds, &proxy);
    ++tree.newLeaves;
}

void ColliderIndex::Remove(Proxy& proxy) {
    if (!proxy.IsOn()) return;
    TreeOf(proxy.shelf).nodes.remove(proxy.leaf);
    proxy.leaf = nullptr;
}

std::span<Proxy* const> ColliderIndex::Near(const btDbvtVolume& bounds, Shelves shelves) {
    Collector collector{found};
    for (const Shelf shelf : shelves) {
        const btDbvt& tree = Balanced(shelf);
        tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, collector);
    }
    std::erase_if(found, [&](const Proxy* proxy) { return !Intersect(proxy->bounds, bounds); });
    return found;
}

std::span<Proxy* const> ColliderIndex::Along(const btVector3& from, const btVector3& to, Shelves shelves) {
    btVector3 inverse;
    std::array<unsigned, 3> signs{};
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar span = to[axis] - from[axis];
        inverse[axis] = span == 0 ? BT_LARGE_FLOAT : 1 / span;
        signs[static_cast<std::size_t>(axis)] = span < 0 ? 1 : 0;
    }

    // A hair of thickness keeps a line that runs exactly along a seam from slipping through it.
    const btVector3 hair{1e-6, 1e-6, 1e-6};
    Collector collector{found};
    for (const Shelf shelf : shelves) {
        const btDbvt& tree = Balanced(shelf);
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs.data(), 1, -hair, hair, stack, collector);
    }
    return found;
}

const btDbvt& ColliderIndex::Balanced(Shelf shelf) {
    Tree& tree = TreeOf(shelf);
    if (tree.newLeaves >= kLeavesBeforeBalancing) {
        tree.nodes.optimizeTopDown(kLeavesJoinedBottomUp);
        tree.newLeaves = 0;
    }
    return tree.nodes;
}

btDbvtVolume Swept(btDbvtVolume bounds, const btVector3& motion, btScalar margin) {
    bounds.SignedExpand(motion);
    bounds.Expand({margin, margin, margin});
    return bounds;
}

}  // namespace vorn::detail
