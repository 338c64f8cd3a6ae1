#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "engine/scene/asset.h"

namespace vorn {

class Container;
class Service;
class System;

/// A component that binds services. The installers of a scene run before anything in it is injected.
class Installer : public virtual Tracked {
public:
    virtual void Install(Container& container) = 0;
};

/// When a binding makes its instance.
enum class Creation { OnFirstUse, Eager };

/// Knows the one instance behind each service interface. Instances live as long as the world and may depend on each
/// other in cycles: each is registered before it is injected, and none runs `OnCreated` until all are injected.
class Container {
public:
    explicit Container(World& world) : world(world) {}

    /// The instance is the first such component in a new, kept object made from the template.
    template <class Interface>
    void BindTemplate(TemplateRef source, Creation creation = Creation::OnFirstUse) {
        Bind(
            {.role = &detail::kRole<Interface>, .name = TypeName<Interface>(), .source = source, .creation = creation});
    }

    template <class Interface, std::derived_from<Service> Class>
    void BindClass(Creation creation = Creation::OnFirstUse) {
        static_assert(std::is_base_of_v<Interface, Class>);
        Bind({.role = &detail::kRole<Interface>,
              .name = TypeName<Interface>(),
              .type = &Types().Get<Class>(),
              .creation = creation});
    }

    /// Resolves to the scene's own component, active or not, as it is at each injection; to nothing without one.
    template <class Interface>
    void BindToScene() {
        Bind({.role = &detail::kRole<Interface>, .name = TypeName<Interface>(), .inScene = true});
    }

    /// Binds an object that somebody else owns. No later binding replaces it.
    template <class Interface>
    void BindInstance(const Ref<Interface>& instance) {
        Bind({.role = &detail::kRole<Interface>, .name = TypeName<Interface>(), .pinned = true, .instance = instance});
    }

    /// Throws when the interface is not bound. An engine system needs no binding.
    template <class Interface>
    Ref<Interface> Resolve();

    /// Lets an unbound interface resolve to nothing, for a world that holds only a part of the game.
    void AllowUnbound() { allowUnbound = true; }

    /// Fills the refs that the object's `Describe` injects. A failure is logged.
    void Inject(Tracked& object, const TypeInfo& type);
    /// Runs the installers among these objects, injects all their components, and wakes the services that this made.
    void InjectTrees(const std::vector<SceneObject*>& trees);

    /// The services made from classes, for the world to end.
    std::vector<Owned<Service>>& Services() { return services; }

private:
    struct Binding {
        const detail::Role* role = nullptr;
        std::string_view name;
        TemplateRef source;
        const TypeInfo* type = nullptr;
        Creation creation = Creation::OnFirstUse;
        bool inScene = false;
        bool pinned = false;
        Ref<Tracked> instance;
    };

    TypeRegistry& Types() const;
    void Bind(Binding binding);
    void* ResolveErased(const detail::Role& role, std::string_view name);
    void Create(Binding& binding);
    void InjectTree(SceneObject& object);
    /// Runs the work, and wakes the new services afterwards unless an outer batch will.
    void Batch(const std::function<void()>& work);

    World& world;
    std::map<std::type_index, Binding> bindings;
    std::vector<Binding*> pendingEager;
    std::vector<Owned<Service>> services;
    std::vector<std::function<void()>> pendingWakes;
    int batchDepth = 0;
    bool allowUnbound = false;
};

namespace detail {

template <class Interface>
void InjectErased(Container& container, void* ref) {
    *static_cast<Ref<Interface>*>(ref) = container.Resolve<Interface>();
}

}  // namespace detail
}  // namespace vorn
