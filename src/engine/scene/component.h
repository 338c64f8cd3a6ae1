#pragma once

#include "engine/async/scope_guard.h"
#include "engine/scene/world.h"

namespace vorn {

/// A piece of data and behaviour on a scene object. Its constructor does nothing but set defaults: the content check
/// makes components that never run. An error in any of the steps below is logged, and the frame goes on.
class Component : public WorldMember {
public:
    static void Describe(Schema<Component>&) {}

    SceneObject& GetObject() const { return *status.object; }
    Transform& GetTransform() const { return status.object->GetTransform(); }
    const TypeInfo& GetTypeInfo() const { return *status.type; }

    /// The component's own switch, `enabled` in content. It governs `OnEnabled`, `OnStart` and the per-frame steps.
    bool IsComponentEnabled() const { return status.enabled; }
    void SetComponentEnabled(bool value);
    /// Enabled and on an active object: between `OnEnabled` and `OnDisabled`.
    bool IsLive() const { return status.live; }
    /// Takes this component off its object at the end of the frame.
    void DestroyComponent();

    /// The first component of that class or interface on the same object. `GetObject()` has the other lookups.
    template <class T>
    Ref<T> Find() const {
        return GetObject().Find<T>();
    }

    std::string DebugName() const override;

protected:
    /// Checks or completes the fields, once those of every object built with this one are read. Nothing is injected.
    virtual void OnLoaded(Reader& /*reader*/, const Node& /*fields*/) {}
    /// Runs once the component is injected, on an inactive object too.
    virtual void OnInjected() {}
    /// Runs once, at the object's first activation, for a disabled component too.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Runs once, before the component's first frame.
    virtual void OnStart() {}
    /// Also runs before a live component is destroyed.
    virtual void OnDisabled() {}
    /// Runs if `OnCreated` has. Refs to what is destroyed along with it still hold, but its handlers are no longer
    /// called and its flows no longer resumed: they are unwound next.
    virtual void OnDestroyed() {}

private:
    friend class ObjectBuilder;
    friend class Reader;
    friend class Scene;
    friend class SceneObject;

    /// Override these for per-frame work. The defaults take the component off the list, so that it costs nothing.
    virtual void OnFixedStep() { LeaveForGood(Tick::FixedStep); }
    virtual void OnFrame() { LeaveForGood(Tick::Frame); }
    virtual void OnLateFrame() { LeaveForGood(Tick::LateFrame); }

    static constexpr int kNotListed = -1;
    static constexpr int kNeverListed = -2;

    void DescribeEnabledFlag(Describer& describer);
    void RunStep(void (Component::*step)());
    void RunTick(Tick tick);
    bool MayRun() const;
    void CreateIfDue();
    void StartIfDue();
    /// Runs whichever of `OnCreated`, `OnEnabled` and `OnDisabled` is due.
    void Refresh();
    int& TickSlot(Tick tick) { return status.tickSlots[static_cast<std::size_t>(tick)]; }
    void JoinTicks();
    void Leave(Tick tick);
    void LeaveForGood(Tick tick);

    struct {
        SceneObject* object = nullptr;
        const TypeInfo* type = nullptr;
        std::array<int, 3> tickSlots{kNotListed, kNotListed, kNotListed};
        bool enabled = true;
        bool created = false;
        bool started = false;
        bool live = false;
    } status;
};

template <class T>
T& SceneObject::Add() {
    return detail::Whole<T>(AddRunning(world.Types().Get<T>()));
}

}  // namespace vorn
