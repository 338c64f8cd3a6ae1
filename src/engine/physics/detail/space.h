#pragma once

#include "engine/physics/detail/character_sweep.h"
#include "engine/physics/detail/overlap_tracker.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics_settings.h"

namespace vorn::detail {

inline btTransform PoseOf(const Transform& transform) { return ToBullet(transform.Position(), transform.Rotation()); }

/// Keeps the index, the overlaps and the simulation in step with the scene. Components only note that they have
/// changed; the notes are worked off before the next search or step, so what does not change is never looked at.
class Space {
public:
    /// The settings may be missing.
    explicit Space(const Ref<PhysicsSettings>& settings);

    std::unique_ptr<Proxy> NewProxy(Collider& collider);
    void NoteChange(Proxy& proxy);
    void SwitchOff(Proxy& proxy);
    void Forget(Proxy& proxy) { tracker.Forget(proxy); }

    void NoteChange(Body& body);
    void SetLoose(Body& body, bool loose);
    void Remove(Body& body);
    void Add(Tie& tie);

    /// Works off the notes.
    void CatchUp();
    ColliderIndex& CurrentIndex();
    Simulation& GetSimulation() { return simulation; }

    /// Takes one fixed step, moves the objects of the bodies, and answers the touches that began.
    std::span<const Meeting> Step();
    std::span<const Crossing> UpdateOverlaps();
    /// A sweep among what can block a character within `distance`. Only one is in use at a time.
    CharacterSweep BeginSweep(Proxy& character, const Gait& gait, std::optional<btScalar> groundHeight,
                              btScalar distance);

private:
    void Update(Body& body);
    void Update(Proxy& proxy);
    void Refile(Proxy& proxy, const Shape& shape);
    void Classify(Proxy& proxy);
    void Unfile(Proxy& proxy);
    void MoveObjectsOfBodies();

    std::array<LayerMask, Project::kMaxLayers> layersMet;
    std::array<LayerMask, Project::kMaxLayers> layersBlocked;
    ColliderIndex index;
    OverlapTracker tracker{index};
    Simulation simulation;
    std::uint32_t nextId = 1;

    /// With a null where a proxy has been switched off since.
    std::vector<Proxy*> changedProxies;
    std::vector<Body*> changedBodies;
    std::vector<std::pair<int, Body*>> bodiesByDepth;
    std::vector<Proxy*> neighbours;
    std::vector<Touch> touches;
};

}  // namespace vorn::detail
