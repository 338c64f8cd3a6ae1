/*
 * Finds or makes the instance behind an interface and fills the injected refs of services and
 * components. Making one can inject it, which can resolve and make further ones, so `Create` and
 * `ResolveErased` call each other. `Batch` wraps this recursion and holds back the wakes until the
 * outermost batch has finished its work.
 */
#include "engine/scene/container.h"

#include "engine/async/scope_guard.h"
#include "engine/scene/component.h"
#include "engine/scene/object_builder.h"

namespace vorn {
namespace {

class Injector final : public Describer {
public:
    Injector(World& world, const Tracked& object) : world(world), object(object) {}

    // Catches errors for each ref, so one that cannot be resolved does not keep the object's other
    // refs from being filled.
    void Inject(void* ref, InjectFunction inject) override {
        try {
            inject(world.GetContainer(), ref);
        } catch (const std::exception& error) {
            world.Log().Error("{}: {}", object.DebugName(), error.what());
        }
    }

private:
    World& world;
    const Tracked& object;
};

}  // namespace

TypeRegistry& Container::Types() const { return world.Types(); }

void Container::Bind(Binding binding) {
    // Map entries stay at their address, so `pendingEager` may point to them. Replacing an entry
    // also drops its instance, and the next use makes a new one.
    Binding& stored = bindings[binding.role->type];
    if (stored.pinned && !binding.pinned) return;
    stored = std::move(binding);
    if (stored.creation == Creation::Eager) pendingEager.push_back(&stored);
}

void* Container::ResolveErased(const detail::Role& role, std::string_view name) {
    const auto found = bindings.find(role.type);
    if (found == bindings.end()) {
        if (allowUnbound) return nullptr;
        throw std::logic_error(fmt::format("nothing is bound to {}", name));
    }
    Binding& binding = found->second;
    if (binding.inScene) return world.GetScene().FindErased(role, Search::IncludeInactive, nullptr);
    // A pinned binding is never created here; with an empty instance it resolves to null.
    if (!binding.pinned && !binding.instance.Identity()) Batch([&] { Create(binding); });
    return binding.instance ? role.cast(*binding.instance) : nullptr;
}

void Container::Create(Binding& binding) {
    if (binding.type) {
        Service& service = *services.emplace_back(dynamic_cast<Service*>(binding.type->create()));
        service.JoinWorld(world);
        // Has to come before `Inject`. If A and B need each other, injecting A makes B, and B's
        // lookup of A finds this instance instead of making a second one.
        binding.instance = service;
        Inject(service, *binding.type);
        // Queued after `Inject`, so services made on the way are queued, and woken, before this
        // one.
        pendingWakes.emplace_back([&service] { service.OnCreated(); });
        return;
    }
    if (!binding.source) {
        if (allowUnbound) return;
        throw std::logic_error(fmt::format("no template is bound to {}", binding.name));
    }

    SceneObject& object = BuildTemplate(world, *binding.source, nullptr);
    object.KeepAcrossScenes();
    for (const Ref<Component>& component : object.FindAllInChildren<Component>(Search::IncludeInactive)) {
        if (!binding.instance && binding.role->cast(*component)) binding.instance = component;
    }
    if (!binding.instance) {
        // The binding keeps no instance, so the object just built is of no use and a later resolve
        // tries again.
        object.Destroy();
        throw ContentError(fmt::format("the template '{}' has no {}", binding.source->AssetName(), binding.name));
    }
    InjectTree(object);
    pendingWakes.emplace_back([this, &object] { world.GetScene().Wake({&object}); });
}

void Container::Inject(Tracked& object, const TypeInfo& type) {
    Injector injector{world, object};
    type.describe(object, injector);
}

void Container::InjectTree(SceneObject& object) {
    for (const auto& component : object.Components()) Inject(*component, component->GetTypeInfo());
    for (SceneObject* child : object.Children()) InjectTree(*child);
}

void Container::InjectTrees(const std::vector<SceneObject*>& trees) {
    // The order matters: installers bind first, eager instances are then made from the final
    // bindings, and the trees are injected last. Taking the eager list out first lets bindings
    // made meanwhile collect for the next call.
    Batch([&] {
        for (const SceneObject* tree : trees) {
            for (const Ref<Installer>& installer : tree->FindAllInChildren<Installer>()) installer->Install(*this);
        }
        for (const Binding* binding : std::exchange(pendingEager, {})) ResolveErased(*binding->role, binding->name);
        for (SceneObject* tree : trees) InjectTree(*tree);
    });
}

void Container::Batch(const std::function<void()>& work) {
    {
        ++batchDepth;
        // Restores the depth even if the work throws; otherwise no later batch would count as the
        // outermost.
        const ScopeExit leave{[this] { --batchDepth; }};
        work();
    }
    if (batchDepth > 0) return;
    // Taken out before running, since a wake may resolve something new. The depth is 0 by then, so
    // that resolve is an outermost batch itself and wakes what it made at once.
    for (const auto& wake : std::exchange(pendingWakes, {})) wake();
}

}  // namespace vorn
