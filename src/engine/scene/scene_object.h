#pragma once

#include <span>
#include <typeinfo>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/project.h"
#include "engine/scene/transform.h"

namespace vorn {

class Component;
class World;
struct TypeInfo;

/// Which objects a search through the hierarchy sees.
enum class Search { ActiveOnly, IncludeInactive };

namespace detail {

/// A class or interface to look for among components.
struct Role {
    const std::type_info& type;
    void* (*cast)(Tracked& object);
};

template <class T>
inline constexpr Role kRole{typeid(T), [](Tracked& object) -> void* { return dynamic_cast<T*>(&object); }};

/// Like `role.cast`, but remembers the answer for the component's class.
void* CastComponent(Component& component, const Role& role);

template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<void*>& found) {
    std::vector<Ref<T>> refs;
    refs.reserve(found.size());
    for (void* component : found) refs.emplace_back(static_cast<T*>(component));
    return refs;
}

}  // namespace detail

/// A named place in the hierarchy that carries components. Lookups answer in a stable order: component order, and an
/// object before its descendants, depth first. They include disabled components.
class SceneObject final : public Tracked {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return world; }
    Transform& GetTransform() const { return transform; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "Root/Child/This".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// The persistent id, or "".
    const std::string& Id() const { return id; }

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    void SetLayerWithDescendants(Layer value);

    /// The object's own flag.
    bool IsSelfActive() const { return selfActive; }
    /// Whether the object and all its ancestors are switched on.
    bool IsActive() const { return active; }
    /// Runs `OnCreated`, `OnEnabled` and `OnDisabled` inside this call.
    void SetActive(bool value);

    /// Null for a root.
    SceneObject* Parent() const { return parent; }
    /// Copy the list before a loop that reparents.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Keeps the world pose. Without a parent the object belongs to the current scene, unless it is marked to be kept.
    void SetParent(SceneObject* newParent);
    /// Keeps the local pose.
    void AttachTo(SceneObject* newParent);
    void SetSiblingIndex(std::size_t index);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Each step of the path "A/B" names the nearest descendant of the step before, active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;

    /// Lets this object outlive scene loads whenever it is a root.
    void KeepAcrossScenes() { kept = true; }
    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    Task<> DestroyAfter(float gameSeconds);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Adds a component with its defaults, injects it and, on an active object, runs its first steps.
    template <class T>
    T& Add();

    /// On this object, active or not.
    template <class T>
    Ref<T> Find() const {
        return static_cast<T*>(FindHere(detail::kRole<T>));
    }
    /// As `Find`, but throws when there is none.
    template <class T>
    T& Require() const {
        return *static_cast<T*>(RequireHere(detail::kRole<T>, TypeName<T>()));
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        ForEach<T>([&](T& component) { found.emplace_back(component); });
        return found;
    }
    /// Visits what `FindAll` would answer, without allocating.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t index = 0, count = components.size(); index < count; ++index) {
            if (void* found = detail::CastComponent(*components[index], detail::kRole<T>))
                visit(*static_cast<T*>(found));
        }
    }

    /// On this object, active or not, and on its descendants.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(detail::kRole<T>, search, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<void*> found;
        FindBelow(detail::kRole<T>, search, &found);
        return detail::ToRefs<T>(found);
    }
    /// On this object and then on each ancestor, active or not.
    template <class T>
    Ref<T> FindInParents() const {
        return static_cast<T*>(FindAbove(detail::kRole<T>));
    }

    std::string DebugName() const override { return Path(); }

    Event<> OnLayerChanged;
    /// Raised when this object or an ancestor has got another parent or another place among its siblings.
    Event<> OnHierarchyChanged;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scene;

    Component& Attach(const TypeInfo& type);
    Component& AddRunning(const TypeInfo& type);
    std::vector<SceneObject*>& Siblings() const;
    void Relink(SceneObject* newParent);
    void FinishReparenting();
    void AnnounceHierarchyChange();
    bool UpdateActiveFlags();

    void* FindHere(const detail::Role& role) const;
    void* RequireHere(const detail::Role& role, std::string_view typeName) const;
    /// Answers the first match; given a list, it collects all of them there instead.
    void* FindBelow(const detail::Role& role, Search search, std::vector<void*>* all) const;
    void* FindAbove(const detail::Role& role) const;

    World& world;
    mutable Transform transform{*this};
    std::string name;
    std::string tag;
    std::string id;
    Layer layer;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool selfActive = true;
    bool active = true;
    bool kept = false;
    /// Built and injected, so that its components may run.
    bool ready = false;
    bool startPending = false;
};

/// Searches these objects and their descendants breadth first for a name, or step by step for a path.
SceneObject* FindNearest(std::vector<SceneObject*> queue, std::string_view path);

}  // namespace vorn
