#pragma once

#include "engine/scene/asset.h"

namespace vorn {

/// Turns plans into objects with all their fields read. The objects are in the scene, but not injected and not awake.
class ObjectBuilder {
public:
    /// What the references of the new objects may name.
    enum class Sees { Itself, Scene };

    ObjectBuilder(World& world, Faults& faults) : world(world), faults(faults) {}

    /// With any fault, an earlier one included, it leaves nothing behind and throws a `ContentError`.
    std::vector<SceneObject*> Build(std::span<const ObjectPlan> plans, SceneObject* parent, Sees sees);

    /// Builds the objects only to collect their faults, and answers their persistent ids.
    std::set<std::string> Check(std::span<const ObjectPlan> plans);

private:
    std::vector<SceneObject*> Assemble(std::span<const ObjectPlan> plans, Sees sees, Layer layer);
    SceneObject& Create(const ObjectPlan& plan, SceneObject* parent, Layer layer);
    void ReadProperties(const ObjectPlan& plan, SceneObject& object);

    World& world;
    Faults& faults;
    std::vector<std::pair<Component*, const Node*>> unread;
    std::map<std::string, SceneObject*> ids;
};

SceneObject& BuildTemplate(World& world, const ObjectTemplate& source, SceneObject* parent);

}  // namespace vorn
