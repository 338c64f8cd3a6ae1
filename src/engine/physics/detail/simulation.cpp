#include "engine/physics/detail/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace vorn::detail {
namespace {

constexpr int kPooledContacts = 256;
constexpr int kSolverIterations = 16;
/// Colliders this close to a body count as its surroundings.
constexpr btScalar kNearness = 0.1;
constexpr btScalar kContactGap = 0.002;
/// A step that would sink a body deeper than this into something is cut short by a sweep...
constexpr btScalar kSafeSinking = 0.01;
/// ...which leaves it this deep in the surface, for the solver to find a contact there.
constexpr btScalar kContactDepth = 0.003;
constexpr btScalar kSleepSpeed = 0.1;
constexpr btScalar kSleepSpin = 0.6;
constexpr btScalar kFastestSpin = 25;
/// Without it, round things would roll on for ever and never sleep.
constexpr btScalar kRollingFriction = 0.002;
constexpr btScalar kJointDamping = 0.3;
/// A body that has fallen out of the level is left to sleep at this height.
constexpr btScalar kAbyss = -200;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 4 * kPooledContacts;
    return pools;
}

Proxy* ProxyOf(const btCollisionShape* shape) { return static_cast<Proxy*>(shape->getUserPointer()); }

Proxy* ProxyOf(const btCollisionObject* object, int child) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) shape = static_cast<const btCompoundShape*>(shape)->getChildShape(child);
    return ProxyOf(shape);
}

// Looking through one body's ties is enough, since Add enters a tie in both lists. Fasten does not
// ask Bullet to ignore contacts between joined bodies, so this test is what rules them out.
bool AreTied(const Body* first, const Body* second) {
    if (first == nullptr || second == nullptr) return false;
    return std::ranges::any_of(first->ties, [&](const Tie* tie) { return tie->limb == second || tie->base == second; });
}

bool Collide(const Proxy& first, const Proxy& second) {
    return first.Blocks(second) && !AreTied(first.body, second.body);
}

/// Every body is a compound, so Bullet asks this about each pair of colliders before it looks for their contacts.
bool ShapesCollide(const btCollisionShape* first, const btCollisionShape* second) {
    const Proxy* firstProxy = ProxyOf(first);
    const Proxy* secondProxy = ProxyOf(second);
    return firstProxy == nullptr || secondProxy == nullptr || Collide(*firstProxy, *secondProxy);
}

// Weighs each part by the box of its half extents, as if all were equally dense. Parts of bulk 1
// at x = 0 and bulk 2 at x = 3 give (0 + 6) / 3 = 2, in the body's frame. A body without parts
// gets its own origin.
btVector3 CenterOfMass(const Body& body) {
    btVector3 moment{0, 0, 0};
    btScalar total = 0;
    for (const Proxy* part : body.parts) {
        const btVector3& size = part->convex.HalfExtents();
        const btScalar bulk = size.x() * size.y() * size.z();
        moment += body.pose.invXform(part->convex.pose.getOrigin()) * bulk;
        total += bulk;
    }
    return total > 0 ? moment / total : moment;
}

btVector3 Inertia(const Body& body) {
    btVector3 inertia{1, 1, 1};
    if (!body.parts.empty()) body.compound.calculateLocalInertia(body.substance.mass, inertia);
    // A rod spins so easily about its length that the solver could never bring it to rest.
    const btScalar least = inertia[inertia.maxAxis()] / 4;
    inertia.setMax({least, least, least});
    return inertia;
}

void ApplySubstance(Body& body, const btVector3& gravity) {
    const Substance& substance = body.substance;
    btRigidBody& rigid = body.rigid;
    rigid.setFriction(substance.friction);
    rigid.setRollingFriction(kRollingFriction);
    rigid.setSpinningFriction(kRollingFriction);
    rigid.setRestitution(substance.bounce);
    rigid.setDamping(substance.drag, substance.angularDrag);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    rigid.setGravity(substance.feelsGravity ? gravity : btVector3{0, 0, 0});
}

void LimitSpin(btRigidBody& rigid) {
    const btScalar spin = rigid.getAngularVelocity().length();
    if (spin > kFastestSpin) rigid.setAngularVelocity(rigid.getAngularVelocity() * (kFastestSpin / spin));
}

// Bullet also keeps contact points for shapes that are near but not yet touching, so one must be
// closer than the gap or have carried an impulse.
bool IsPressed(const btPersistentManifold& manifold) {
    for (int place = 0; place < manifold.getNumContacts(); ++place) {
        const btManifoldPoint& point = manifold.getContactPoint(place);
        if (point.getDistance() < kContactGap || point.getAppliedImpulse() > 0) return true;
    }
    return false;
}

}  // namespace

Simulation::Simulation(ColliderIndex& index, const btVector3& gravity) : index(index), configuration(SmallPools()) {
    gCompoundChildShapePairCallback = ShapesCollide;
    gCompoundCompoundChildShapePairCallback = ShapesCollide;
    dynamics.setGravity(gravity);
    // Bullet now refreshes the boxes of active objects only, so code that moves a sleeping or
    // static object must call updateSingleAabb, as Place and Follow do.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_numIterations = kSolverIterations;
    // Overlaps are undone without adding speed, however shallow they are.
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = -kContactDepth;
}

void Simulation::SetLoose(Body& body, bool loose) {
    if (body.loose == loose) return;
    Dismantle(body);
    body.loose = loose;
    body.rigid.setLinearVelocity({0, 0, 0});
    body.rigid.setAngularVelocity({0, 0, 0});
    if (loose) {
        looseBodies.push_back(&body);
        return;
    }
    std::erase(looseBodies, &body);
    // Forgotten pairs can be reported as meetings again once the body is loose. Erasing keeps
    // `touching` sorted, which the binary search in CollectMeetings relies on.
    for (const Proxy* part : body.parts) {
        std::erase_if(touching, [&](const auto& ids) { return ids.first == part->id || ids.second == part->id; });
    }
}

void Simulation::Dismantle(Body& body) {
    if (body.awaitsAssembly) return;
    body.awaitsAssembly = true;
    dismantled.push_back(&body);
    // Joints go first, as they refer to the rigid body. The body then leaves the world before its
    // shape is emptied, so that Bullet drops its contacts while the children are still there.
    for (Tie* tie : body.ties) Loosen(*tie);
    if (body.rigid.isInWorld()) dynamics.removeRigidBody(&body.rigid);
    while (body.compound.getNumChildShapes() > 0) body.compound.removeChildShapeByIndex(0);
}

void Simulation::Assemble() {
    for (Body* body : dismantled) Assemble(*body);
    // Fastening waits for a second pass because a joint needs the centre of mass of both its
    // bodies. A tie between two rebuilt bodies is met twice, and Fasten skips it the second time.
    for (Body* body : dismantled) {
        for (Tie* tie : body->ties) Fasten(*tie);
    }
    dismantled.clear();
}

void Simulation::Assemble(Body& body) {
    body.awaitsAssembly = false;
    body.centerOfMass = CenterOfMass(body);
    btRigidBody& rigid = body.rigid;
    if (!body.loose) {
        // Outside the world and without mass, it still serves as the fixed end of a joint.
        rigid.setMassProps(0, {0, 0, 0});
        // Bullet files a joint under the island of its first body whose tag is not negative. A tag
        // or solver index left from when this body was loose could send the joint to the wrong
        // island or solver entry.
        rigid.setIslandTag(-1);
        rigid.setCompanionId(-1);
        rigid.setCenterOfMassTransform(body.MassFrame());
        return;
    }

    for (Proxy* part : body.parts) {
        body.compound.addChildShape(body.MassFrame().inverseTimes(part->convex.pose), &part->convex.Geometry());
    }
    // Adding a child only grows the compound's box, and removing one by index does not shrink it.
    // Inertia is worked out from that box, so it has to be measured anew first.
    body.compound.recalculateLocalAabb();
    rigid.setMassProps(body.substance.mass, Inertia(body));
    rigid.setCenterOfMassTransform(body.MassFrame());
    dynamics.addRigidBody(&rigid);
    // Adding a body to the world overwrites its gravity with the world's, so the substance is
    // applied afterwards; a body that feels no gravity would fall otherwise.
    ApplySubstance(body, dynamics.getGravity());
    Wake(body);
}

void Simulation::Place(Body& body) {
    if (!body.loose && body.ties.empty()) return;
    body.rigid.setCenterOfMassTransform(body.MassFrame());
    if (body.rigid.isInWorld()) dynamics.updateSingleAabb(&body.rigid);
    Wake(body);
    // Moving one end strains the joint, and a sleeping body at the other end would not answer to
    // it.
    for (Tie* tie : body.ties) {
        Wake(*tie->limb);
        Wake(*tie->base);
    }
}

void Simulation::Wake(Body& body) {
    if (!body.loose) return;
    body.rigid.activate(true);
    awake = true;
}

void Simulation::Remove(Body& body) {
    SetLoose(body, false);
    while (!body.ties.empty()) Remove(*body.ties.back());
    if (body.awaitsAssembly) std::erase(dismantled, &body);
}

void Simulation::Add(Tie& tie) {
    for (Body* body : {tie.limb, tie.base}) {
        body->ties.push_back(&tie);
        Dismantle(*body);
    }
}

void Simulation::Remove(Tie& tie) {
    if (tie.limb == nullptr) return;
    Loosen(tie);
    for (Body* body : {tie.limb, tie.base}) {
        std::erase(body->ties, &tie);
        Wake(*body);
    }
    tie.limb = nullptr;
    tie.base = nullptr;
}

void Simulation::Fasten(Tie& tie) {
    if (tie.constraint || !(tie.limb->loose || tie.base->loose)) return;
    const auto aboutMass = [](Body& body, const btTransform& frame) {
        body.rigid.setCenterOfMassTransform(body.MassFrame());
        // Tie frames count from the body's pose, but Bullet counts from the centre of mass: a
        // frame at height 2 with the centre at 0.5 becomes 1.5.
        return btTransform{frame.getBasis(), frame.getOrigin() - body.centerOfMass};
    };
    tie.constraint = std::make_unique<btConeTwistConstraint>(
        tie.base->rigid, tie.limb->rigid, aboutMass(*tie.base, tie.frameInBase), aboutMass(*tie.limb, tie.frameInLimb));
    tie.constraint->setLimit(tie.swingRadians, tie.swingRadians, tie.twistRadians);
    tie.constraint->setDamping(kJointDamping);
    dynamics.addConstraint(tie.constraint.get());
    Wake(*tie.limb);
    Wake(*tie.base);
}

void Simulation::Loosen(Tie& tie) {
    if (!tie.constraint) return;
    dynamics.removeConstraint(tie.constraint.get());
    tie.constraint.reset();
}

void Simulation::Admit(Proxy& proxy) {
    proxy.convex.Geometry().setUserPointer(&proxy);
    if (proxy.shelf == Shelf::Loose) {
        Dismantle(*proxy.body);
        proxy.body->parts.push_back(&proxy);
    }
    WakeWithin(proxy.bounds, proxy);
}

void Simulation::Withdraw(Proxy& proxy) {
    RemoveObstacle(proxy);
    if (proxy.shelf == Shelf::Loose) {
        Dismantle(*proxy.body);
        std::erase(proxy.body->parts, &proxy);
    }
    WakeWithin(proxy.bounds, proxy);
}

void Simulation::Follow(Proxy& proxy, const btDbvtVolume& oldBounds) {
    // Both places matter: bodies that leaned on the collider at the old one lose their support,
    // and those at the new one may be pushed.
    WakeWithin(oldBounds, proxy);
    WakeWithin(proxy.bounds, proxy);
    if (!proxy.obstacle) return;
    if (awake) {
        proxy.obstacle->setWorldTransform(proxy.convex.pose);
        dynamics.updateSingleAabb(proxy.obstacle.get());
    } else {
        RemoveObstacle(proxy);
    }
}

void Simulation::WakeWithin(const btDbvtVolume& bounds, const Proxy& cause) {
    if (looseBodies.empty()) return;
    for (Proxy* part : index.Near(Swept(bounds, {0, 0, 0}, kSafeSinking), {Shelf::Loose})) {
        if (part->Blocks(cause)) Wake(*part->body);
    }
}

void Simulation::Step(btScalar seconds) {
    for (Body* body : looseBodies) {
        body->approachVelocity = body->rigid.getLinearVelocity();
        if (!body->rigid.isActive()) continue;
        LimitSpin(body->rigid);
        PrepareSurroundings(*body, seconds);
    }
    // Zero substeps makes Bullet take one step of exactly `seconds`, with no time carried over.
    dynamics.stepSimulation(seconds, 0);
    CollectMovedBodies();
    CollectMeetings();
}

/// Brings what the body may meet in this step into Bullet's world, and keeps a fast body from passing through it.
void Simulation::PrepareSurroundings(Body& body, btScalar seconds) {
    const btVector3 motion = body.rigid.getLinearVelocity() * seconds;
    const bool swept = body.substance.continuous && motion.length() > kSafeSinking;
    std::optional<Impact> first;
    for (const Proxy* part : body.parts) {
        for (Proxy* other : index.Near(Swept(part->bounds, motion, kNearness), {Shelf::Scenery, Shelf::Carried})) {
            if (!Collide(*part, *other)) continue;
            AddObstacle(*other);
            const auto impact = swept ? part->convex.Sweep(motion, other->convex) : std::nullopt;
            // Skips a hit if the rest of the motion would sink less than kSafeSinking. For a
            // motion of 0.4 straight into a surface and a fraction of 0.75, 0.4 * 0.25 = 0.1 is
            // left and the hit counts; if only 0.02 of the motion points into the surface, 0.005
            // is left and it does not.
            if (!impact || -impact->normal.dot(motion) * (1 - impact->fraction) < kSafeSinking) continue;
            if (!first || impact->fraction < first->fraction) first = impact;
        }
    }
    // Bullet finds contacts where the bodies stand as the step begins, so the body is put at its
    // earliest hit beforehand, with its velocity left as it was.
    if (first) body.rigid.translate(motion * first->fraction - first->normal * kContactDepth);
}

/// A fast body that strikes with a corner is set spinning rather than stopped, and its middle may still pass through.
void Simulation::UndoTunnelling(Body& body) {
    btRigidBody& rigid = body.rigid;
    for (int child = 0; child < body.compound.getNumChildShapes(); ++child) {
        const Proxy& part = *ProxyOf(body.compound.getChildShape(child));
        // The part's own pose still dates from before the step, since Bullet moves only the rigid
        // body. The end point is read anew for each child, because mending one part shifts them
        // all.
        const btVector3& from = part.convex.pose.getOrigin();
        const btVector3 to = rigid.getWorldTransform() * body.compound.getChildTransform(child).getOrigin();
        std::optional<Impact> first;
        for (const Proxy* other : index.Along(from, to, {Shelf::Scenery, Shelf::Carried})) {
            const auto impact = Collide(part, *other) ? other->convex.MeetLine(from, to) : std::nullopt;
            if (impact && (!first || impact->fraction < first->fraction)) first = impact;
        }
        if (!first) continue;

        const btVector3& size = part.convex.HalfExtents();
        const btVector3& velocity = rigid.getLinearVelocity();
        // Puts the part's centre back outside by its least half extent. With a floor at height 0,
        // a least half extent of 0.1 and the centre at -0.3, it rises by 0.4 to 0.1. Then only the
        // speed into the surface is taken away, so (3, -5, 0) becomes (3, 0, 0).
        rigid.translate(first->point + first->normal * size[size.minAxis()] - to);
        rigid.setLinearVelocity(velocity - first->normal * std::min(velocity.dot(first->normal), 0.0));
    }
}

void Simulation::AddObstacle(Proxy& proxy) {
    if (proxy.obstacle) return;
    proxy.obstacle = std::make_unique<btCollisionObject>();
    btCollisionObject& obstacle = *proxy.obstacle;
    obstacle.setCollisionShape(&proxy.convex.Geometry());
    obstacle.setWorldTransform(proxy.convex.pose);
    // Marked as asleep, it lets Bullet skip its pairs with sleeping bodies.
    obstacle.setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the two sides' values, so 1 leaves the choice to the body.
    obstacle.setFriction(1);
    obstacle.setRestitution(1);
    dynamics.addCollisionObject(&obstacle, btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void Simulation::RemoveObstacle(Proxy& proxy) {
    if (!proxy.obstacle) return;
    dynamics.removeCollisionObject(proxy.obstacle.get());
    proxy.obstacle.reset();
}

void Simulation::CollectMovedBodies() {
    movedBodies.clear();
    for (Body* body : looseBodies) {
        if (!body->rigid.isActive()) continue;
        if (body->substance.continuous) UndoTunnelling(*body);
        const btTransform& massFrame = body->rigid.getCenterOfMassTransform();
        // Undoes the shift to the centre of mass: an unturned mass frame at (5, 1, 0) with the
        // centre at (0, 1, 0) gives a pose at (5, 0, 0).
        body->pose = btTransform{massFrame.getBasis(), massFrame * -body->centerOfMass};
        movedBodies.push_back(body);
        if (massFrame.getOrigin().y() < kAbyss) body->rigid.setActivationState(ISLAND_SLEEPING);
    }
    awake = !movedBodies.empty();
}

void Simulation::CollectMeetings() {
    meetings.clear();
    touchingBefore.swap(touching);
    touching.clear();
    for (int place = 0; place < dispatcher.getNumManifolds(); ++place) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(place);
        if (manifold.getNumContacts() == 0) continue;
        Proxy* first = ProxyOf(manifold.getBody0(), manifold.getContactPoint(0).m_index0);
        Proxy* second = ProxyOf(manifold.getBody1(), manifold.getContactPoint(0).m_index1);
        const std::pair<std::uint32_t, std::uint32_t> ids = std::minmax(first->id, second->id);

        const bool touchedBefore = std::ranges::binary_search(touchingBefore, ids);
        // A new pair must press, but a known one stays while a contact point is left. This keeps a
        // body that trembles on a surface from meeting it again and again.
        if (!touchedBefore && !IsPressed(manifold)) continue;
        touching.push_back(ids);
        // Bullet may reuse or free the manifold in the next step, so a meeting has to be read
        // before then.
        if (!touchedBefore) meetings.push_back({first, second, &manifold});
    }
    std::ranges::sort(touching);
}

}  // namespace vorn::detail
