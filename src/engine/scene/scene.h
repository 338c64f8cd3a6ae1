#pragma once

#include <unordered_map>

#include "engine/scene/asset.h"

namespace vorn {

/// The steps that a component can take part in every frame.
enum class Tick { FixedStep, Frame, LateFrame };

/// All objects of the world: those of the current scene and the kept ones. It runs their life cycle.
class Scene {
public:
    explicit Scene(World& world) : world(world) {}

    const std::vector<SceneObject*>& Roots() const { return roots; }

    /// A new, empty, active object.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds, injects and wakes a template's objects. They have the template's local pose, or the given world pose.
    SceneObject& Instantiate(const TemplateRef& source, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const TemplateRef& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    /// Adds a content list of objects to the scene, as a scene load does. Throws a `ContentError` on faults.
    std::vector<SceneObject*> AddObjects(const Node& objects);

    /// At the start of the next frame, that scene of the project replaces every object that is not kept.
    void RequestLoad(int buildIndex);
    /// -1 before the first load.
    int BuildIndex() const { return buildIndex; }
    const std::string& Name() const { return name; }

    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindErased(detail::kRole<T>, search, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<void*> found;
        FindErased(detail::kRole<T>, search, &found);
        return detail::ToRefs<T>(found);
    }
    Ref<SceneObject> FindById(const std::string& id) const;
    /// The shallowest object of that name, or of that path "A/B", active or not.
    Ref<SceneObject> FindObject(std::string_view path) const;

    /// A scene's objects are built and injected; none has run `OnCreated`.
    Event<> OnBuilt;
    /// With the build index, after the scene's `OnCreated` and `OnEnabled` and before its `OnStart`.
    Event<int> OnLoaded;

private:
    friend class Component;
    friend class Container;
    friend class ObjectBuilder;
    friend class SceneObject;
    friend class World;

    void* FindErased(const detail::Role& role, Search search, std::vector<void*>* all) const;
    SceneObject& NewObject(std::string objectName, SceneObject* parent);
    const std::vector<ObjectPlan>& PlansOf(const Node& sceneName, Faults& faults);
    void LoadIfRequested();

    void Wake(const std::vector<SceneObject*>& trees);
    void Refresh(SceneObject& tree);
    void CollectComponents(SceneObject& tree, Search search);
    void CreateAndEnableCollected(std::size_t first);
    void QueueStart(SceneObject& object);
    void Start(SceneObject& object);
    void RunPendingStarts();
    void RunTick(Tick tick);

    void DestroyDoomed();
    void DestroyNow(const std::vector<SceneObject*>& trees, std::vector<Component*> components);

    World& world;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::unordered_map<std::string, Ref<SceneObject>> byId;
    /// Kept so that assets written inline are the same ones at every load.
    std::map<std::string, std::vector<ObjectPlan>> scenePlans;

    /// A stack of work lists, since life-cycle steps nest.
    std::vector<Component*> collected;
    std::vector<Ref<SceneObject>> pendingStarts;
    /// In the order of enabling, with a null where a component has left.
    std::array<std::vector<Component*>, 3> ticking;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    std::optional<int> requestedIndex;
    int buildIndex = -1;
    std::string name;
};

}  // namespace vorn
