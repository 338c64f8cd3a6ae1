/*
 * Creates, loads and searches the objects of a scene. Content takes the same path whether it is a
 * template, a list or a whole scene: the trees are built, then injected, then woken, and for lists
 * and scenes OnBuilt is raised before the waking. Loading a scene has two halves, as RequestLoad
 * merely notes the index and LoadIfRequested does the work.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"
#include "engine/scene/object_builder.h"

namespace vorn {
SceneObject& Scene::NewObject(std::string objectName, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(world, std::move(objectName));
    // Taken before the pointer moves into the map. The object itself does not move, so the
    // reference stays valid.
    SceneObject& object = *owned;
    objects.emplace(&object, std::move(owned));
    object.parent = parent;
    object.Siblings().push_back(&object);
    object.UpdateActiveFlags();
    if (parent) object.layer = parent->layer;
    return object;
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    SceneObject& object = NewObject(std::move(objectName), parent);
    // There is no plan to read, so the object is ready at once. ObjectBuilder uses NewObject,
    // which does not set this flag.
    object.ready = true;
    return object;
}

SceneObject& Scene::Instantiate(const TemplateRef& source, SceneObject* parent) {
    SceneObject& object = BuildTemplate(world, *source, parent);
    world.GetContainer().InjectTrees({&object});
    Wake({&object});
    return object;
}

SceneObject& Scene::Instantiate(const TemplateRef& source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& object = BuildTemplate(world, *source, parent);
    // The pose is set before injecting and waking, so components wake at the given place and not
    // at the template's.
    object.GetTransform().SetPose(position, rotation);
    world.GetContainer().InjectTrees({&object});
    Wake({&object});
    return object;
}

std::vector<SceneObject*> Scene::AddObjects(const Node& list) {
    Faults faults;
    const std::vector<ObjectPlan> plans = PlanObjects(world.GetContent(), list, faults);
    // Faults found while planning are in the same collection, so Build throws them together with
    // its own. References may name objects that are already in the scene.
    std::vector<SceneObject*> trees = ObjectBuilder{world, faults}.Build(plans, nullptr, ObjectBuilder::Sees::Scene);
    world.GetContainer().InjectTrees(trees);
    OnBuilt.Raise();
    Wake(trees);
    return trees;
}

void Scene::RequestLoad(int index) {
    // Checked at once, so the caller gets the error and not the later load. With three scenes, 0
    // to 2 pass. A second request before the load replaces the first.
    if (index < 0 || index >= std::ssize(world.GetProject().SceneNames())) {
        throw ContentError(fmt::format("the project has no scene with build index {}", index));
    }
    requestedIndex = index;
}

const std::vector<ObjectPlan>& Scene::PlansOf(const Node& sceneName, Faults& faults) {
    // Plans are made once for a name and kept. An unknown name gets an empty entry and a fault at
    // each call.
    const auto [plans, isNew] = scenePlans.try_emplace(sceneName.Text());
    if (const Node* list = world.GetContent().Find(Content::kScene, sceneName.Text()); !list) {
        faults.Expected(sceneName, "the name of a scene");
    } else if (isNew) {
        plans->second = PlanObjects(world.GetContent(), *list, faults);
    }
    return plans->second;
}

void Scene::LoadIfRequested() {
    if (!requestedIndex) return;
    // Cleared before the work starts, so a request made meanwhile, such as by a listener of
    // OnBuilt, waits for the next call.
    const int index = *std::exchange(requestedIndex, std::nullopt);
    for (SceneObject* root : roots) {
        if (!root->kept) root->Destroy();
    }
    // Runs after the loop over the roots and before the build, so the new scene does not meet the
    // old one. Kept roots stay.
    DestroyDoomed();

    const Node& sceneName = world.GetProject().SceneNames()[index];
    buildIndex = index;
    name = sceneName.Text();
    Faults faults;
    // An unknown scene adds its fault in PlansOf, and Build then throws it. By that time the old
    // objects are gone and the name and index have changed. References cannot reach kept objects,
    // since the scene sees only itself.
    const std::vector<SceneObject*> trees =
        ObjectBuilder{world, faults}.Build(PlansOf(sceneName, faults), nullptr, ObjectBuilder::Sees::Itself);
    world.GetContainer().InjectTrees(trees);
    world.Guard([&] { OnBuilt.Raise(); });
    Wake(trees);
    world.Guard([&] { OnLoaded.Raise(index); });
}

void* Scene::FindErased(const detail::Role& role, Search search, std::vector<void*>* all) const {
    for (const SceneObject* root : roots) {
        // An inactive root rules out its whole tree, so nothing below it needs a look.
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        if (void* found = root->FindBelow(role, search, all)) return found;
    }
    return nullptr;
}

Ref<SceneObject> Scene::FindById(const std::string& id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second.Get();
}

Ref<SceneObject> Scene::FindObject(std::string_view path) const { return FindNearest(roots, path); }

}  // namespace vorn
