#pragma once

#include <span>
#include <vector>

#include "engine/physics/detail/collider_index.h"

namespace vorn::detail {

/// A collider has entered or left a volume.
struct Crossing {
    Proxy* volume = nullptr;
    Proxy* visitor = nullptr;
    bool entered = false;
};

/// Remembers what is inside each trigger volume. It looks only at the colliders that have changed.
class OverlapTracker {
public:
    explicit OverlapTracker(ColliderIndex& index) : index(index) {}

    /// Asks for the proxy's overlaps to be looked at in the next update.
    void Review(Proxy& proxy);
    /// Drops the proxy's overlaps without a report.
    void Forget(Proxy& proxy);
    /// The crossings since the last update: exits before entries, each in a repeatable order.
    std::span<const Crossing> Update();

    static bool AreLinked(const Proxy& first, const Proxy& second);

private:
    void FindDifferences(Proxy& proxy);
    void Link(Proxy& first, Proxy& second);
    void Unlink(Proxy& first, Proxy& second);
    void Record(Proxy& first, Proxy& second, bool entered);

    ColliderIndex& index;
    std::vector<Proxy*> underReview;
    std::vector<Proxy*> touched;
    std::vector<Crossing> crossings;
};

}  // namespace vorn::detail
