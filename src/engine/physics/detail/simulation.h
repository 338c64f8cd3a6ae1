#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/collider_index.h"

namespace vorn::detail {

/// Two colliders that began to touch in the last step. The manifold's normals point from `second` to `first`.
struct Meeting {
    Proxy* first = nullptr;
    Proxy* second = nullptr;
    const btPersistentManifold* manifold = nullptr;
};

/// Moves the loose bodies. Bullet's world holds only them and the colliders that they have come near, and it is not
/// stepped while they all sleep, so the size of the level costs nothing.
class Simulation {
public:
    Simulation(ColliderIndex& index, const btVector3& gravity);

    void SetLoose(Body& body, bool loose);
    /// Takes the body apart, to be put together again from its parts and substance by `Assemble`.
    void Dismantle(Body& body);
    void Assemble();
    /// Puts the body where its pose now says. It keeps its velocity.
    void Place(Body& body);
    void Wake(Body& body);
    void Remove(Body& body);

    void Add(Tie& tie);
    void Remove(Tie& tie);

    /// A solid collider has been filed, or is about to be taken out of the index, resized or refiltered.
    void Admit(Proxy& proxy);
    void Withdraw(Proxy& proxy);
    /// A solid collider that was within `oldBounds` has been moved by its transform.
    void Follow(Proxy& proxy, const btDbvtVolume& oldBounds);

    bool IsAwake() const { return awake; }
    /// Advances the loose bodies, and updates the pose of each that has moved.
    void Step(btScalar seconds);
    std::span<Body* const> MovedBodies() const { return movedBodies; }
    std::span<const Meeting> Meetings() const { return meetings; }

private:
    void Assemble(Body& body);
    void Fasten(Tie& tie);
    void Loosen(Tie& tie);
    void WakeWithin(const btDbvtVolume& bounds, const Proxy& cause);
    void PrepareSurroundings(Body& body, btScalar seconds);
    void UndoTunnelling(Body& body);
    void AddObstacle(Proxy& proxy);
    void RemoveObstacle(Proxy& proxy);
    void CollectMovedBodies();
    void CollectMeetings();

    ColliderIndex& index;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    bool awake = false;
    std::vector<Body*> looseBodies;
    std::vector<Body*> dismantled;
    std::vector<Body*> movedBodies;
    /// The ids of the colliders that touch, the lower first; sorted.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> touching;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> touchingBefore;
    std::vector<Meeting> meetings;
};

}  // namespace vorn::detail
