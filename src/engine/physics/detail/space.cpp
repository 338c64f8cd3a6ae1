/*
 * Turns the scene's noted changes into entries of the index and the simulation, and carries the
 * results of a step back to the objects. Notes queue up in two lists, and `CatchUp` works them off
 * before a search, step, sweep or overlap update that goes through this class. A changed collider
 * either keeps its shelf and gets new bounds, or is withdrawn, classified and filed again. After a
 * step the moved bodies write their poses to their transforms.
 */
#include "engine/physics/detail/space.h"

#include "engine/physics/rigid_body.h"

namespace vorn::detail {
namespace {

/// Poses that differ by less than this differ by the rounding of the transforms.
constexpr btScalar kPoseTolerance = 2e-4;

// Sums the squared differences of the origin and the three basis rows, so one threshold covers
// shift and turn. A shift of 0.0001 gives 1e-8, below 4e-8, and is alike; 0.0003 gives 9e-8 and is
// not.
bool AreAlike(const btTransform& first, const btTransform& second) {
    btScalar difference = first.getOrigin().distance2(second.getOrigin());
    for (int row = 0; row < 3; ++row) difference += first.getBasis()[row].distance2(second.getBasis()[row]);
    return difference < kPoseTolerance * kPoseTolerance;
}

int DepthOf(const SceneObject& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

/// Answers whether the object had another pose when this was last asked.
bool RememberPose(Body& body) {
    const Transform& transform = body.owner->GetTransform();
    // Compared exactly, without the tolerance, so even the smallest write to the transform counts
    // as a move.
    const bool moved = body.knownPosition != transform.Position() || body.knownRotation != transform.Rotation();
    body.knownPosition = transform.Position();
    body.knownRotation = transform.Rotation();
    return moved;
}

// The order matters: a trigger on a loose body is still filed as a volume.
Shelf ShelfFor(const Proxy& proxy) {
    if (proxy.collider->IsTrigger()) return Shelf::Volume;
    if (proxy.body && proxy.body->loose) return Shelf::Loose;
    return proxy.mobile ? Shelf::Carried : Shelf::Scenery;
}

}  // namespace

Space::Space(const Ref<PhysicsSettings>& settings)
    : simulation(index, ToBullet(settings ? settings->Gravity() : PhysicsSettings{}.Gravity())) {
    for (int layer = 0; layer < Project::kMaxLayers; ++layer) {
        layersMet[layer] = settings ? settings->LayersMetBy({layer}) : LayerMask::All();
        layersBlocked[layer] = settings ? settings->LayersBlocking({layer}) : LayerMask::All();
    }
}

std::unique_ptr<Proxy> Space::NewProxy(Collider& collider) {
    auto proxy = std::make_unique<Proxy>();
    proxy->collider = &collider;
    proxy->id = nextId++;
    return proxy;
}

void Space::NoteChange(Proxy& proxy) {
    // The slot is optional, so slot 0 also counts as noted, and a proxy is queued once however
    // often it changes.
    if (proxy.changeSlot) return;
    proxy.changeSlot = changedProxies.size();
    changedProxies.push_back(&proxy);
}

void Space::SwitchOff(Proxy& proxy) {
    // Nulled, not erased, so that the slots of the proxies behind it stay right. With three noted,
    // dropping slot 1 leaves slot 2 where it was.
    if (proxy.changeSlot) changedProxies[*proxy.changeSlot] = nullptr;
    proxy.changeSlot.reset();
    if (proxy.collider->IsTrigger()) tracker.Forget(proxy);
    Unfile(proxy);
    index.Remove(proxy);
}

void Space::NoteChange(Body& body) {
    if (!std::exchange(body.changed, true)) changedBodies.push_back(&body);
}

void Space::SetLoose(Body& body, bool loose) {
    simulation.SetLoose(body, loose);
    NoteChange(body);
    // Its joints may be fastened now, to bodies whose poses nobody has followed.
    for (Tie* tie : body.ties) NoteChange(tie->limb == &body ? *tie->base : *tie->limb);
}

void Space::Remove(Body& body) {
    simulation.Remove(body);
    // The list holds plain pointers, so a body that is going away must leave it before the next
    // `CatchUp`.
    if (body.changed) std::erase(changedBodies, &body);
}

void Space::Add(Tie& tie) {
    // Both ends are noted because a body that is neither loose nor fastened ignores its moves, and
    // its pose may be stale.
    simulation.Add(tie);
    NoteChange(*tie.limb);
    NoteChange(*tie.base);
}

void Space::CatchUp() {
    // Bodies come before colliders, because `poseInBody` is worked out from the pose of the body.
    // Assembly comes last, when the colliders have been admitted.
    for (Body* body : changedBodies) Update(*body);
    changedBodies.clear();
    for (Proxy* proxy : changedProxies) {
        if (proxy) Update(*proxy);
    }
    changedProxies.clear();
    simulation.Assemble();
}

ColliderIndex& Space::CurrentIndex() {
    CatchUp();
    return index;
}

void Space::Update(Body& body) {
    // Cleared before the early return, or a body that had not really moved could never be noted
    // again.
    body.changed = false;
    if (!RememberPose(body)) return;
    body.pose = PoseOf(body.owner->GetTransform());
    simulation.Place(body);
}

void Space::Update(Proxy& proxy) {
    proxy.changeSlot.reset();
    const Shape shape = proxy.collider->GetShape();
    const btTransform pose = ToBullet(shape.center, shape.rotation);
    // The first filing is no move. A later one marks the collider as mobile for good, so it goes
    // from the scenery to the carried shelf and is not refiled for each further move.
    if (proxy.everFiled && !proxy.mobile && !AreAlike(pose, proxy.convex.pose)) {
        proxy.everMoved = true;
        proxy.needsRefiling = true;
    }
    // A loose collider that moves along with its body keeps its pose in the body and takes the
    // cheap branch. Only a shift against the body needs the parts put together anew.
    if (proxy.needsRefiling || !proxy.convex.HasSizeOf(shape) ||
        (proxy.shelf == Shelf::Loose && !AreAlike(proxy.body->pose.inverseTimes(pose), proxy.poseInBody))) {
        Refile(proxy, shape);
    } else {
        // Kept before the bounds are overwritten, since `Follow` has to know where the collider
        // was.
        const btDbvtVolume oldBounds = proxy.bounds;
        proxy.convex.pose = pose;
        proxy.bounds = proxy.convex.Bounds();
        index.File(proxy, proxy.shelf);
        if (proxy.shelf == Shelf::Carried) simulation.Follow(proxy, oldBounds);
    }
    tracker.Review(proxy);
}

void Space::Refile(Proxy& proxy, const Shape& shape) {
    // Withdrawn first, while the proxy still has its old body and shelf. Classifying must then
    // precede `ShelfFor`, which reads the body and mobility found there, and the bounds need the
    // new size and pose.
    Unfile(proxy);
    Classify(proxy);
    proxy.needsRefiling = false;
    proxy.everFiled = true;
    proxy.convex.Resize(shape);
    proxy.convex.pose = ToBullet(shape.center, shape.rotation);
    proxy.bounds = proxy.convex.Bounds();
    if (proxy.body) proxy.poseInBody = proxy.body->pose.inverseTimes(proxy.convex.pose);
    index.File(proxy, ShelfFor(proxy));
    if (!proxy.IsVolume()) simulation.Admit(proxy);
}

void Space::Classify(Proxy& proxy) {
    const SceneObject& object = proxy.collider->GetObject();
    proxy.layer = object.GetLayer();
    proxy.layersMet = layersMet[proxy.layer.index];
    proxy.layersBlocked = layersBlocked[proxy.layer.index];
    proxy.mobile = proxy.everMoved || object.FindInParents<IMover>();
    const Ref<RigidBody> body = proxy.collider->AttachedBody();
    // Only ever sets the body; `Unfile` has nulled it before, so a collider without a live body
    // ends up with none.
    if (body && body->IsLive()) proxy.body = &body->GetBody();
}

void Space::Unfile(Proxy& proxy) {
    if (proxy.IsOn() && !proxy.IsVolume()) simulation.Withdraw(proxy);
    // Out of the index as well, since a search among the loose parts expects each to have its body.
    if (proxy.shelf == Shelf::Loose) index.Remove(proxy);
    proxy.body = nullptr;
}

std::span<const Meeting> Space::Step() {
    CatchUp();
    // While everything sleeps no step is taken, and so no meetings are answered.
    if (!simulation.IsAwake()) return {};
    simulation.Step(Clock::kFixedStep);
    MoveObjectsOfBodies();
    return simulation.Meetings();
}

void Space::MoveObjectsOfBodies() {
    // Parents first, or a bone would be dragged off again by the one above it.
    bodiesByDepth.clear();
    for (Body* body : simulation.MovedBodies()) bodiesByDepth.emplace_back(DepthOf(body->owner->GetObject()), body);
    // Sorts by depth alone: bodies at depths 3, 1 and 2 are written in the order 1, 2, 3.
    std::ranges::sort(bodiesByDepth, {}, &std::pair<int, Body*>::first);
    for (const auto& [depth, body] : bodiesByDepth) {
        body->owner->GetTransform().SetPose(ToVec3(body->pose.getOrigin()), ToQuat(body->pose.getRotation()));
        // Remembers the pose as the transform gives it back, so that the next `CatchUp` does not
        // take this write for a move from outside and place the body again.
        RememberPose(*body);
    }
}

std::span<const Crossing> Space::UpdateOverlaps() {
    CatchUp();
    return tracker.Update();
}

CharacterSweep Space::BeginSweep(Proxy& character, const Gait& gait, std::optional<btScalar> groundHeight,
                                 btScalar distance) {
    CatchUp();
    // Widened by everything the character might cover: a distance of 0.5, a step of 0.3 and a half
    // width of 0.4 make a margin of 1.2.
    const btDbvtVolume reach =
        Swept(character.bounds, {0, 0, 0}, distance + gait.stepHeight + character.convex.HalfExtents().x());
    const SceneObject& own = character.collider->GetObject();
    neighbours.clear();
    for (Proxy* other : index.Near(reach, {Shelf::Scenery, Shelf::Carried, Shelf::Loose})) {
        // Mobile colliders within the character's own object travel with it and must not block it.
        const bool carriedAlong = other->mobile && other->collider->GetObject().IsWithin(own);
        if (character.Blocks(*other) && !carriedAlong) neighbours.push_back(other);
    }
    touches.clear();
    return {character.collider->GetShape(), gait, groundHeight, neighbours, touches};
}

}  // namespace vorn::detail
