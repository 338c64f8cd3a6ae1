/*
 * Provides the physics tests with a world that has a floor, and with a component that records
 * physics callbacks. PhysicsWorld registers the physics types and Witness before it spawns the
 * floor, because objects are built from text that refers to components by name. Tests attach a
 * Witness to an object, let time pass and read its lists, which grow until a test clears them.
 */
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "support/test_world.h"

namespace vorn {

/// Writes down what physics tells its object.
class Witness final : public Component,
                      public virtual ITriggerListener,
                      public virtual ICollisionListener,
                      public virtual IControllerListener {
public:
    void OnOverlapBegan(Collider& other) override {
        overlaps.push_back("+" + other.GetObject().Name());
        // Runs after the entry is added, so a hook that switches things off cannot lose the report
        // that triggered it.
        if (onOverlap) onOverlap();
    }
    void OnOverlapEnded(Collider& other) override { overlaps.push_back("-" + other.GetObject().Name()); }
    void OnCollided(const Collision& collision) override { collisions.push_back(collision); }
    void OnControllerTouched(const ControllerHit& hit) override { touched.insert(hit.collider->GetObject().Name()); }

    std::vector<std::string> overlaps;
    std::vector<Collision> collisions;
    // Being a set, it holds a name once however often it is touched, in alphabetical order.
    std::set<std::string> touched;
    std::function<void()> onOverlap;
};

/// A world with a floor whose top is at height 0.
class PhysicsWorld : public TestWorld {
public:
    explicit PhysicsWorld(const std::string& definitions = "") : TestWorld(definitions) {
        RegisterPhysicsTypes(Types());
        Types().Add<Witness>();
        // Centred at -0.1 with a thickness of 0.2, which puts the top at exactly 0.
        Box("Floor", {0, -0.1f, 0}, {200, 0.2f, 200});
    }

    SceneObject& Box(std::string_view name, Vec3 at, Vec3 size, Vec3 euler = {}) {
        const auto text = [](Vec3 value) { return fmt::format("[{}, {}, {}]", value.x, value.y, value.z); };
        // A BoxCollider without a size is a unit cube, so the scale is the size in metres.
        return Spawn(fmt::format("[{{name: {}, position: {}, scale: {}, rotation: {}, components: [BoxCollider]}}]",
                                 name, text(at), text(size), text(euler)));
    }
    Transform& Pose(std::string_view name) { return Object(name).GetTransform(); }
    Physics& GetPhysics() { return Get<Physics>(); }
};

}  // namespace vorn
