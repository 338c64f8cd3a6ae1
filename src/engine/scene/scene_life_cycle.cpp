/*
 * Takes whole object trees through their components' life cycle, from injection to destruction.
 * `Wake` handles freshly built trees and `Refresh` those whose active state changed; both gather
 * components on the `collected` stack for `CreateAndEnableCollected`. Starts queue up for
 * `RunPendingStarts`, while doomed objects and components wait until `DestroyDoomed` hands them to
 * `DestroyNow`, whose steps depend on their order.
 */
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace vorn {
namespace {

void CollectObjects(SceneObject& tree, std::vector<SceneObject*>& found) {
    found.push_back(&tree);
    for (SceneObject* child : tree.Children()) CollectObjects(*child, found);
}

bool IsEnding(const Tracked& object) { return object.LifeRecord()->ending; }

}  // namespace

// Asks for a child's own switch, not for `active`: in a tree just switched off everything is
// inactive, yet its components still need refreshing. A child whose own switch is off stays
// inactive either way.
void Scene::CollectComponents(SceneObject& tree, Search search) {
    for (const auto& component : tree.components) collected.push_back(component.get());
    for (SceneObject* child : tree.children) {
        if (child->selfActive || search == Search::IncludeInactive) CollectComponents(*child, search);
    }
}

// Creation is offered to the whole group before the first refresh. A step may push a nested list
// above `end` and pop it again; indices survive the reallocation, iterators would not.
void Scene::CreateAndEnableCollected(std::size_t first) {
    const std::size_t end = collected.size();
    for (std::size_t index = first; index < end; ++index) collected[index]->CreateIfDue();
    for (std::size_t index = first; index < end; ++index) collected[index]->Refresh();
    collected.resize(first);
}

void Scene::Wake(const std::vector<SceneObject*>& trees) {
    const std::size_t first = collected.size();
    std::vector<SceneObject*> woken;
    for (SceneObject* tree : trees) {
        CollectObjects(*tree, woken);
        CollectComponents(*tree, Search::IncludeInactive);
    }
    for (std::size_t index = first; index < collected.size(); ++index) {
        collected[index]->RunStep(&Component::OnInjected);
    }
    for (SceneObject* object : woken) object->ready = true;
    CreateAndEnableCollected(first);
}

void Scene::Refresh(SceneObject& tree) {
    const std::size_t first = collected.size();
    CollectComponents(tree, Search::ActiveOnly);
    CreateAndEnableCollected(first);
}

void Scene::QueueStart(SceneObject& object) {
    if (!std::exchange(object.startPending, true)) pendingStarts.emplace_back(object);
}

// Ancestors go first: for A/B/C, a call on C visits A, B, then C. Each visit clears the flag, so a
// later queue entry for A does nothing.
void Scene::Start(SceneObject& object) {
    if (object.parent) Start(*object.parent);
    // An inactive object is queued again when its components are next enabled.
    if (!std::exchange(object.startPending, false) || !object.active) return;
    // Asked once: all components start together, even if the first of them deactivates the object.
    for (std::size_t index = 0; index < object.components.size(); ++index) object.components[index]->StartIfDue();
}

void Scene::RunPendingStarts() {
    // A start may queue more objects; the size is read anew, so they start in this pass too.
    for (std::size_t index = 0; index < pendingStarts.size(); ++index) {
        if (SceneObject* object = pendingStarts[index].Get()) Start(*object);
    }
    pendingStarts.clear();
}

void Scene::RunTick(Tick tick) {
    std::vector<Component*>& list = ticking[static_cast<std::size_t>(tick)];
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        if (list[index]) list[index]->RunTick(tick);
    }

    // Gaps close only after the loop, since erasing inside it would shift entries. [A, null, C]
    // becomes [A, C], and C's slot goes from 2 to 1.
    std::erase(list, nullptr);
    for (std::size_t index = 0; index < list.size(); ++index) list[index]->TickSlot(tick) = static_cast<int>(index);
}

void Scene::DestroyDoomed() {
    // Last steps may doom more, so rounds repeat until one adds nothing.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        std::vector<SceneObject*> trees;
        std::vector<Component*> components;
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) trees.push_back(object.Get());
        }
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) components.push_back(component.Get());
        }
        DestroyNow(trees, std::move(components));
    }
}

void Scene::DestroyNow(const std::vector<SceneObject*>& trees, std::vector<Component*> components) {
    std::vector<SceneObject*> dying;
    for (SceneObject* tree : trees) CollectObjects(*tree, dying);

    // Silencing also weeds out whatever was named twice.
    std::vector<Tracked*> ending;
    const auto wasSilenced = [&ending](Tracked* object) {
        if (IsEnding(*object)) return true;
        Retirement::Silence(*object);
        ending.push_back(object);
        return false;
    };
    // With A and its child B both doomed, `dying` is [A, B, B]; the second B is already ending and
    // drops out.
    std::erase_if(dying, wasSilenced);
    for (SceneObject* object : dying) {
        wasSilenced(&object->transform);
        for (const auto& component : object->components) components.push_back(component.get());
    }
    std::erase_if(components, wasSilenced);

    for (Component* component : components) component->Refresh();
    for (Component* component : components) {
        if (component->status.created) component->RunStep(&Component::OnDestroyed);
    }
    for (Tracked* object : ending) Retirement::UnwindFlows(*object);

    // Whatever those last steps have put under a dying object goes the same way.
    for (SceneObject* object : dying) {
        // Loops over a copy because `Relink` edits the list. As a root, the child outlives its
        // parent's memory until the next round takes it.
        for (SceneObject* child : std::vector{object->children}) {
            if (IsEnding(*child)) continue;
            child->Relink(nullptr);
            child->Destroy();
        }
    }
    for (SceneObject* object : dying) {
        // Only the top of a dying tree must leave a list that lives on.
        if (!object->parent || !IsEnding(*object->parent)) std::erase(object->Siblings(), object);
    }
    for (Tracked* object : ending) Retirement::BreakRefs(*object);

    // Components die while every dying object is still in memory, since their destructors may look at their own.
    for (Component* component : components) {
        auto& siblings = component->GetObject().components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Ownership moves out before the slot is erased, so the destructor runs at the end of the
        // iteration, when the list no longer holds the component.
        const std::unique_ptr<Component> owned = std::move(*place);
        siblings.erase(place);
    }
    for (const SceneObject* object : dying) objects.erase(object);
}

}  // namespace vorn
