#pragma once

#include "engine/async/wait_list.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace vorn {

/// The points of a frame at which engine systems work, in their order. See `World::Step` for what lies between them.
enum class Phase {
    Input,
    UiEvents,
    /// Once for each fixed step, after the components' `OnFixedStep`.
    Physics,
    /// Once a frame while game time runs, also when no fixed step was due.
    PhysicsCallbacks,
    Tweens,
    Navigation,
    Animation,
    Timelines,
    /// After the frame's last component step and its destruction: sound, particles, layout.
    Presentation,
    /// After everything else: for input to forget this frame's presses.
    FrameEnd,
};

/// An engine service that belongs to one world and is made at its first use, from a `World&`.
class System : public virtual Tracked {};

/// Everything there is: objects, clocks, services and systems. Nothing is global, so a test can make a world, step it
/// and throw it away.
class World {
public:
    explicit World(std::shared_ptr<const Content> content, std::uint64_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame, without drawing it.
    void Step(double wallSeconds);

    /// Loads every asset and builds every scene and every template that they name, only to collect the faults.
    Faults CheckContent();

    const Content& GetContent() const { return *content; }
    Project& GetProject() { return project; }
    TypeRegistry& Types() { return types; }
    AssetLibrary& Assets() { return assets; }
    Container& GetContainer() { return container; }
    Scene& GetScene() { return scene; }
    Clock& GetClock() { return clock; }
    Random& GetRandom() { return random; }
    Logger& Log() { return log; }

    template <std::derived_from<System> T>
    T& Get() {
        void* system = FindSystem(detail::kRole<T>);
        if (!system) system = AddSystem(detail::kRole<T>, MakeOwned<T>(*this));
        return *static_cast<T*>(system);
    }

    /// Where a system adds its per-frame work.
    Event<>& At(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

    /// Waits to be awaited. Each is tested when it begins and then once a frame; a cancelled token ends it as
    /// cancelled.
    template <class Condition>
    auto WaitUntil(Condition condition, CancellationToken token = {}) {
        return waits.Until(std::move(condition), std::move(token));
    }
    auto WaitSeconds(double seconds, TimeBase base = TimeBase::Scaled, CancellationToken token = {}) {
        const double due = clock.Now(base) + seconds - kWaitSlack;
        return WaitUntil([this, due, base] { return clock.Now(base) >= due; }, std::move(token));
    }
    auto NextFrame(CancellationToken token = {}) {
        return WaitUntil([this, frame = clock.Frame()] { return clock.Frame() > frame; }, std::move(token));
    }

    /// Runs a callback of the game from engine code. Its error is logged under `owner` and goes no further.
    template <class Callback>
    void Guard(Callback callback, const Tracked* owner = nullptr) {
        try {
            callback();
        } catch (...) {
            ReportCurrentError(owner);
        }
    }

    /// Asks the application to end after this frame. The first request holds.
    void RequestExit(int status) { exitStatus = exitStatus.value_or(status); }
    std::optional<int> ExitStatus() const { return exitStatus; }
    /// Set while the world is being destroyed.
    bool IsEnding() const { return ending; }

private:
    /// Keeps rounding in the sum of the frames from costing a wait one more frame.
    static constexpr double kWaitSlack = 1e-6;

    struct SystemEntry {
        const detail::Role* role;
        void* typed;
        Owned<System> system;
    };

    void* FindSystem(const detail::Role& role) const;
    void* AddSystem(const detail::Role& role, Owned<System> system);
    void RunPhase(Phase phase);
    void RunPhysics();
    void ReportCurrentError(const Tracked* owner);

    Logger log;
    StrayErrorSink strayErrors;
    std::shared_ptr<const Content> content;
    Faults projectFaults;
    Project project;
    Clock clock;
    Random random;
    TypeRegistry types;
    WaitList waits;
    std::array<Event<>, static_cast<std::size_t>(Phase::FrameEnd) + 1> phases;
    AssetLibrary assets{*this};
    std::vector<SystemEntry> systems;
    Container container{*this};
    Scene scene{*this};
    std::optional<int> exitStatus;
    bool ending = false;
};

/// What components and services share: the way to their world.
class WorldMember : public virtual Tracked {
public:
    World& GetWorld() const { return *homeWorld; }

protected:
    Scene& GetScene() const { return homeWorld->GetScene(); }
    Clock& GetClock() const { return homeWorld->GetClock(); }
    Random& GetRandom() const { return homeWorld->GetRandom(); }
    Logger& Log() const { return homeWorld->Log(); }

    template <class Condition>
    auto WaitUntil(Condition condition, CancellationToken token = {}) const {
        return homeWorld->WaitUntil(std::move(condition), std::move(token));
    }
    auto WaitSeconds(double seconds, TimeBase base = TimeBase::Scaled, CancellationToken token = {}) const {
        return homeWorld->WaitSeconds(seconds, base, std::move(token));
    }
    auto NextFrame(CancellationToken token = {}) const { return homeWorld->NextFrame(std::move(token)); }

private:
    friend class Container;
    friend class SceneObject;

    void JoinWorld(World& joined) { homeWorld = &joined; }

    World* homeWorld = nullptr;
};

/// A plain object that the container makes and injects (see `Container::BindClass`).
class Service : public WorldMember {
public:
    static void Describe(Schema<Service>&) {}

protected:
    /// Runs once the service is injected.
    virtual void OnCreated() {}

private:
    friend class Container;
};

template <class Interface>
Ref<Interface> Container::Resolve() {
    if constexpr (std::is_base_of_v<System, Interface>) {
        return world.Get<Interface>();
    } else {
        return static_cast<Interface*>(ResolveErased(detail::kRole<Interface>, TypeName<Interface>()));
    }
}

}  // namespace vorn
