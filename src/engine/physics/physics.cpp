/*
 * Answers casts and passes on what the simulation and the overlap tracker find. A cast asks the
 * index for candidates near its path, then tests each exactly and keeps the nearest. Contacts are
 * queued during the physics phase and told to listeners in the callbacks phase, while overlaps are
 * both gathered and told there. Casts go through `CurrentIndex`, which first works off the noted
 * changes.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/space.h"

namespace vorn {
namespace {

using detail::Proxy;
using detail::Shelf;
using detail::ToBullet;
using detail::ToVec3;

/// Further than anything in a level.
constexpr float kLongestCast = 10'000;

/// The nearest of the candidates that `meet` answers an impact for.
std::optional<RayHit> NearestHit(std::span<Proxy* const> candidates, float length, LayerMask layers, auto meet) {
    // Impacts are compared by the fraction of the way covered, and on a tie the earlier candidate
    // stays. Fractions of 0.6, 0.25 and 0.25 pick the second; with a length of 8 its distance is
    // 2.
    const Proxy* nearest = nullptr;
    std::optional<detail::Impact> first;
    for (const Proxy* candidate : candidates) {
        // The layer is checked first, which spares the exact test for candidates that cannot
        // count.
        const std::optional<detail::Impact> impact =
            layers.Contains(candidate->layer) ? meet(*candidate) : std::nullopt;
        if (!impact || (first && impact->fraction >= first->fraction)) continue;
        first = impact;
        nearest = candidate;
    }
    if (!first) return std::nullopt;
    return RayHit{nearest->collider, ToVec3(first->point), ToVec3(first->normal),
                  static_cast<float>(first->fraction) * length};
}

detail::Shelves ShelvesFor(Triggers triggers) {
    static constexpr detail::Shelves kSolids{Shelf::Scenery, Shelf::Carried, Shelf::Loose};
    static constexpr detail::Shelves kAll{Shelf::Scenery, Shelf::Carried, Shelf::Loose, Shelf::Volume};
    return triggers == Triggers::Hit ? kAll : kSolids;
}

/// A meeting as its first, or its second, collider sees it.
Collision Describe(const detail::Meeting& meeting, bool forFirst) {
    // Each side gets the contact points on the other's surface and normals that point towards
    // itself. Bullet's normal points from B to A, here from second to first, so it is turned round
    // for the second.
    const Proxy& own = forFirst ? *meeting.first : *meeting.second;
    Collision collision{.other = (forFirst ? meeting.second : meeting.first)->collider};
    // Only a collider on the loose shelf is sure to have a body to read; for others the velocity
    // keeps its default.
    if (own.shelf == Shelf::Loose) collision.impactVelocity = ToVec3(own.body->approachVelocity);
    for (int place = 0; place < meeting.manifold->getNumContacts(); ++place) {
        const btManifoldPoint& contact = meeting.manifold->getContactPoint(place);
        const btVector3& onOther = forFirst ? contact.getPositionWorldOnB() : contact.getPositionWorldOnA();
        collision.contacts.push_back({ToVec3(onOther), ToVec3(contact.m_normalWorldOnB * (forFirst ? 1 : -1))});
    }
    return collision;
}

}  // namespace

Physics::Physics(World& world)
    : space(std::make_unique<detail::Space>(world.Assets().Find<PhysicsSettings>("default"))) {
    world.At(Phase::Physics).Add(this, &Physics::Step);
    world.At(Phase::PhysicsCallbacks).Add(this, &Physics::ReportCollisions);
    world.At(Phase::PhysicsCallbacks).Add(this, &Physics::ReportOverlaps);
}

// Defined here, where `Space` is a complete type, as `unique_ptr` needs in order to delete it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // The clamp makes the default, infinite distance finite, since infinity times a zero component
    // would be NaN. A negative distance becomes 0, which leaves no line and so no hit.
    const Vec3 way = Normalized(ray.direction) * std::clamp(maxDistance, 0.0f, kLongestCast);
    return CastLine(ray.origin, ray.origin + way, layers, triggers);
}

std::optional<RayHit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // A line without length has no direction to meet anything in.
    if (from == to) return std::nullopt;
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(to);
    return NearestHit(space->CurrentIndex().Along(start, end, ShelvesFor(triggers)), Distance(from, to), layers,
                      [&](const Proxy& other) { return other.convex.MeetLine(start, end); });
}

std::optional<RayHit> Physics::CastShape(const Shape& shape, Vec3 direction, float maxDistance, LayerMask layers,
                                         Triggers triggers) {
    const Vec3 way = Normalized(direction) * std::clamp(maxDistance, 0.0f, kLongestCast);
    const detail::Convex swept{shape};
    // The bounds of the whole sweep, from start to end, so that the search misses nothing on the
    // way.
    const btDbvtVolume reach = detail::Swept(swept.Bounds(), ToBullet(way), 0);
    return NearestHit(space->CurrentIndex().Near(reach, ShelvesFor(triggers)), Length(way), layers,
                      [&](const Proxy& other) {
                          // A collider that the shape overlaps at the start is skipped, not
                          // reported at distance 0.
                          return swept.Overlaps(other.convex) ? std::nullopt : swept.Sweep(ToBullet(way), other.convex);
                      });
}

void Physics::SetIgnored(Collider& first, Collider& second, bool ignored) {
    // Each proxy lists the other's id, so the answer is the same whichever side is asked. Erasing
    // first keeps a repeated call from adding the id twice.
    for (const auto [own, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
        std::vector<std::uint32_t>& ids = own->GetProxy().ignoredIds;
        std::erase(ids, other->GetProxy().id);
        if (ignored) ids.push_back(other->GetProxy().id);
        own->Refile();
    }
}

void Physics::ArriveAfresh(SceneObject& object) {
    // Inactive colliders are marked as well, so those that are switched on later are not left out.
    for (const Ref<Collider>& collider : object.FindAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->GetProxy().arrivesAfresh = true;
        collider->Refile();
    }
}

void Physics::Step() {
    for (const detail::Meeting& meeting : space->Step()) {
        // One meeting becomes two impacts, one for each side. `Describe` copies the contacts at
        // once, because the manifold belongs to Bullet and may change with the next step.
        impacts.push_back({meeting.first->collider, Describe(meeting, true)});
        impacts.push_back({meeting.second->collider, Describe(meeting, false)});
    }
}

void Physics::ReportCollisions() {
    for (const auto& [receiver, collision] : impacts) {
        // An earlier report may have broken the thing; it must not break twice.
        if (!receiver || !receiver->IsLive() || !collision.other) continue;
        SceneObject& own = receiver->GetObject();
        SceneObject& whole = receiver->BodyObject();
        detail::TellListeners<ICollisionListener>(own, &ICollisionListener::OnCollided, collision);
        // For a collider on a child of the body, the listeners on the child hear first and then
        // those on the body. When both are the same object, it is told only once.
        if (&whole != &own)
            detail::TellListeners<ICollisionListener>(whole, &ICollisionListener::OnCollided, collision);
    }
    impacts.clear();
}

void Physics::ReportOverlaps() {
    // All crossings are copied before the first listener runs, since listeners may switch
    // colliders on or off and so disturb what the tracker holds.
    for (const detail::Crossing& crossing : space->UpdateOverlaps()) {
        overlaps.push_back({crossing.volume->collider, crossing.visitor->collider, crossing.entered});
    }
    for (const auto& [volume, visitor, began] : overlaps) {
        // A volume that an earlier report has switched off has forgotten its visitors.
        if (began && !detail::OverlapTracker::AreLinked(volume->GetProxy(), visitor->GetProxy())) continue;
        // Ends skip the check above, because the two are no longer expected to be linked by then.
        // Both objects are told, each with the other's collider.
        const auto method = began ? &ITriggerListener::OnOverlapBegan : &ITriggerListener::OnOverlapEnded;
        detail::TellListeners<ITriggerListener>(volume->GetObject(), method, *visitor);
        detail::TellListeners<ITriggerListener>(visitor->GetObject(), method, *volume);
    }
    overlaps.clear();
}

}  // namespace vorn
