/*
 * Keeps a two-sided list of overlaps on the proxies and reports each change to it as a crossing.
 * Review queues a proxy, and Update then compares the queued proxy's list with what the index
 * finds around it now. Bounds must therefore be filed before Update runs. Forget is the silent way
 * out: it clears both sides and the queue, so that no later update meets the proxy.
 */
#include "engine/physics/detail/overlap_tracker.h"

#include <tuple>

namespace vorn::detail {
namespace {

bool Notices(const Proxy& volume, const Proxy& visitor) { return volume.IsVolume() && visitor.mobile; }

bool Touch(const Proxy& first, const Proxy& second) {
    return (Notices(first, second) || Notices(second, first)) && first.Meets(second) &&
           first.convex.Overlaps(second.convex);
}

}  // namespace

void OverlapTracker::Review(Proxy& proxy) {
    if (proxy.awaitsReview || !(proxy.mobile || proxy.IsVolume())) return;
    proxy.awaitsReview = true;
    underReview.push_back(&proxy);
}

void OverlapTracker::Forget(Proxy& proxy) {
    for (Proxy* other : proxy.overlaps) std::erase(other->overlaps, &proxy);
    proxy.overlaps.clear();
    if (proxy.awaitsReview) std::erase(underReview, &proxy);
    proxy.awaitsReview = false;
}

std::span<const Crossing> OverlapTracker::Update() {
    crossings.clear();
    // Old links are cut in a pass of their own. In a single pass, a proxy early in the queue could
    // link to a fresh one further on, whose turn would then cut that new link and report a false
    // exit.
    for (Proxy* proxy : underReview) {
        if (!proxy->IsOn() || !proxy->arrivesAfresh) continue;
        proxy->arrivesAfresh = false;
        while (!proxy->overlaps.empty()) Unlink(*proxy, *proxy->overlaps.back());
    }
    for (Proxy* proxy : underReview) {
        proxy->awaitsReview = false;
        if (proxy->IsOn()) FindDifferences(*proxy);
    }
    underReview.clear();

    std::ranges::sort(crossings, {}, [](const Crossing& crossing) {
        return std::tuple{crossing.entered, crossing.volume->id, crossing.visitor->id};
    });
    return crossings;
}

bool OverlapTracker::AreLinked(const Proxy& first, const Proxy& second) {
    return std::ranges::find(first.overlaps, &second) != first.overlaps.end();
}

void OverlapTracker::FindDifferences(Proxy& proxy) {
    // Two solids are never linked, so a solid needs to search the volumes alone.
    const auto neighbours = proxy.IsVolume() ? index.Near(proxy.bounds, {Shelf::Carried, Shelf::Loose, Shelf::Volume})
                                             : index.Near(proxy.bounds, {Shelf::Volume});
    touched.clear();
    for (Proxy* other : neighbours) {
        if (Touch(proxy, *other)) touched.push_back(other);
    }

    // Runs backwards because Unlink erases the entry at this place, and those still to come must
    // not shift.
    for (std::size_t place = proxy.overlaps.size(); place-- > 0;) {
        Proxy& other = *proxy.overlaps[place];
        // A solid that is switched off keeps its overlaps until it is on again.
        if (other.IsOn() && std::ranges::find(touched, &other) == touched.end()) Unlink(proxy, other);
    }
    for (Proxy* other : touched) {
        if (!AreLinked(proxy, *other)) Link(proxy, *other);
    }
}

void OverlapTracker::Link(Proxy& first, Proxy& second) {
    first.overlaps.push_back(&second);
    second.overlaps.push_back(&first);
    Record(first, second, true);
}

void OverlapTracker::Unlink(Proxy& first, Proxy& second) {
    std::erase(first.overlaps, &second);
    std::erase(second.overlaps, &first);
    Record(first, second, false);
}

void OverlapTracker::Record(Proxy& first, Proxy& second, bool entered) {
    // Between two volumes, the one that stays in its place is the one being visited.
    const auto rank = [](const Proxy& proxy) { return std::tuple{!proxy.IsVolume(), proxy.mobile, proxy.id}; };
    // False sorts before true: a volume ranks before a solid, and a still volume with id 9 before
    // a mobile one with id 7, which makes 7 the visitor.
    if (rank(first) < rank(second)) {
        crossings.push_back({&first, &second, entered});
    } else {
        crossings.push_back({&second, &first, entered});
    }
}

}  // namespace vorn::detail
