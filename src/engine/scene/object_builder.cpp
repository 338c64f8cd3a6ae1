/*
 * Turns plans into object trees in two stages: Create makes the objects and queues each component
 * with its field node in unread, then Assemble reads the queued fields. That way a reference can
 * name an object that comes later in the plans. Faults are collected along the way; Build destroys
 * the trees and throws if there are some, while Check always destroys them and keeps the ids. The
 * queue points into the plans and is not cleared, so the plans must outlive the build and a
 * builder serves for one call.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/component.h"

namespace vorn {

std::vector<SceneObject*> ObjectBuilder::Build(std::span<const ObjectPlan> plans, SceneObject* parent, Sees sees) {
    // The trees have no parent yet, so the layer they would inherit from it is handed in.
    std::vector<SceneObject*> trees = Assemble(plans, sees, parent ? parent->GetLayer() : Layer{});
    if (!faults.IsEmpty()) world.GetScene().DestroyNow(trees, {});
    faults.ThrowIfAny();

    // Only now, so that a template's references mean the same wherever it is put.
    for (SceneObject* tree : trees) tree->AttachTo(parent);
    // Ids reach the scene only after a build without faults. An id that the scene already knows
    // now leads to the new object.
    for (const auto& [id, object] : ids) world.GetScene().byId[id] = object;
    return trees;
}

std::set<std::string> ObjectBuilder::Check(std::span<const ObjectPlan> plans) {
    world.GetScene().DestroyNow(Assemble(plans, Sees::Itself, {}), {});
    std::set<std::string> names;
    for (const auto& [id, object] : ids) names.insert(id);
    return names;
}

std::vector<SceneObject*> ObjectBuilder::Assemble(std::span<const ObjectPlan> plans, Sees sees, Layer layer) {
    std::vector<SceneObject*> trees;
    for (const ObjectPlan& plan : plans) trees.push_back(&Create(plan, nullptr, layer));

    // With Sees::Itself a name is resolved among the new trees alone, even if the scene has a
    // nearer match.
    ObjectFinder finder{sees == Sees::Scene ? world.GetScene().Roots() : trees};
    for (const auto& [component, fields] : unread) {
        Reader reader{world, faults, &finder, &component->GetObject()};
        reader.ReadFields(*fields, *component, component->GetTypeInfo());
    }
    // A separate loop, so that the fields of each new component have been read before the first
    // OnLoaded runs. An exception becomes a fault at the component's fields, and the remaining
    // components still get their turn.
    for (const auto& [component, fields] : unread) {
        Reader reader{world, faults, &finder, &component->GetObject()};
        try {
            component->OnLoaded(reader, *fields);
        } catch (const std::exception& error) {
            reader.Fault(*fields, error.what());
        }
    }
    return trees;
}

SceneObject& ObjectBuilder::Create(const ObjectPlan& plan, SceneObject* parent, Layer layer) {
    SceneObject& object = world.GetScene().NewObject("Object", parent);
    // Set before the properties are read, so a plan without a layer keeps the inherited one.
    object.layer = layer;
    ReadProperties(plan, object);
    for (const ComponentPlan& component : plan.components) {
        const TypeInfo* type = world.Types().Find(component.type.Text());
        if (type && type->isComponent) {
            unread.emplace_back(&object.Attach(*type), &component.fields);
        } else {
            faults.Expected(component.type, "a type of component");
        }
    }
    // Passes on the layer this object ended up with: if its plan sets "Walls", a child without a
    // layer gets "Walls" too.
    for (const ObjectPlan& child : plan.children) Create(child, &object, object.layer);
    return object;
}

void ObjectBuilder::ReadProperties(const ObjectPlan& plan, SceneObject& object) {
    // This reader has no finder, so a property cannot refer to a scene object.
    Reader reader{world, faults};
    const auto readIfSet = [&reader](const Node& node, auto& value) {
        if (!node.IsNull()) reader.Read(node, value);
    };
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    readIfSet(plan.name, object.name);
    readIfSet(plan.id, object.id);
    readIfSet(plan.tag, object.tag);
    readIfSet(plan.layer, object.layer);
    readIfSet(plan.active, object.selfActive);
    readIfSet(plan.position, position);
    readIfSet(plan.rotation, rotation);
    readIfSet(plan.scale, scale);

    // Has to follow the reading of selfActive, because NewObject worked out the flags before the
    // plan's value was known.
    object.UpdateActiveFlags();
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalEuler(rotation);
    object.transform.SetLocalScale(scale);

    if (!world.GetProject().IsTag(object.tag)) faults.Expected(plan.tag, "one of the project's tags");
    // A duplicate leaves the first owner in the map, which is why the message can name it.
    if (!object.id.empty() && !ids.emplace(object.id, &object).second) {
        faults.Add(plan.id, fmt::format("the id '{}' already belongs to {}", object.id, ids[object.id]->Path()));
    }
}

SceneObject& BuildTemplate(World& world, const ObjectTemplate& source, SceneObject* parent) {
    Faults faults;
    // One plan gives exactly one tree, and Build throws otherwise, so front() has an element.
    return *ObjectBuilder{world, faults}.Build({&source.Plan(), 1}, parent, ObjectBuilder::Sees::Itself).front();
}

}  // namespace vorn
