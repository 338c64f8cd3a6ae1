/*
 * Rebuilds content objects with only their visible components and adds them to the scene.
 * PlanObjects works out each object first, and SceneryOf then writes the plan back as a plain
 * content node, children included, which the scene loads like any other.
 */
#include "scenery.h"

namespace vorn {
namespace {

// A component of any other type is dropped without a word, a Camera among them. Its object and the
// children stay, so the hierarchy and its transforms hold.
constexpr std::array<std::string_view, 13> kSeenTypes{
    "Atmosphere", "Light",         "LightBox",    "LineRenderer", "MeshRenderer", "ParticleEmitter", "SpriteRenderer",
    "Canvas",     "RectTransform", "CanvasGroup", "Image",        "Label",        "ListLayout"};

/// The object as content would write it without templates.
Node SceneryOf(const ObjectPlan& plan) {
    const Node::Place& place = plan.source.GetPlace();
    std::vector<Node> components;
    for (const ComponentPlan& component : plan.components) {
        if (std::ranges::count(kSeenTypes, component.type.Text()) == 0) continue;
        components.push_back(Node::Map({{component.type, component.fields}}, place));
    }
    std::vector<Node> children;
    for (const ObjectPlan& child : plan.children) children.push_back(SceneryOf(child));

    std::vector<Node::Entry> entries;
    const auto add = [&](const char* key, const Node& value) {
        // A value that the plan lacks is left out rather than written as null.
        if (!value.IsNull()) entries.push_back({Node::Scalar(key, place), value});
    };
    add("name", plan.name);
    add("layer", plan.layer);
    add("active", plan.active);
    add("position", plan.position);
    add("rotation", plan.rotation);
    add("scale", plan.scale);
    add("components", Node::List(std::move(components), place));
    add("children", Node::List(std::move(children), place));
    return Node::Map(std::move(entries), place);
}

}  // namespace

std::vector<SceneObject*> AddScenery(World& world, const Node& objects) {
    Faults faults;
    std::vector<Node> scenery;
    for (const ObjectPlan& plan : PlanObjects(world.GetContent(), objects, faults)) scenery.push_back(SceneryOf(plan));
    // Comes before AddObjects, so that faults in the plans leave the scene untouched.
    faults.ThrowIfAny();
    return world.GetScene().AddObjects(Node::List(std::move(scenery), objects.GetPlace()));
}

}  // namespace vorn
