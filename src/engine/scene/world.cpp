/*
 * Runs a world from its content to its end. A frame is a fixed sequence in which component ticks
 * alternate with the phases of the engine systems, and an error that escapes a phase is logged
 * without stopping the next one. The content check goes through the same plans and assets, but
 * gathers faults instead of playing.
 */
#include "engine/scene/world.h"

#include "engine/scene/component.h"
#include "engine/scene/object_builder.h"

namespace vorn {

// Members are made in the order the header declares them, so the fault list exists before the
// project is read into it. `this->content` is needed because the parameter of that name has been
// moved from by then.
World::World(std::shared_ptr<const Content> content, std::uint64_t seed)
    : strayErrors([this](std::string_view message) { log.Error("{}", message); }),
      content(std::move(content)),
      project(this->content->Project(), projectFaults),
      random(seed) {}

World::~World() {
    ending = true;
    std::vector<Owned<Service>>& services = container.Services();
    for (const Owned<Service>& service : services) Retirement::Silence(*service);
    for (std::size_t index = 0; index < services.size(); ++index) Retirement::UnwindFlows(*services[index]);
    while (!scene.roots.empty()) {
        for (SceneObject* root : scene.roots) root->Destroy();
        scene.DestroyDoomed();
    }
    waits.Close();
    while (!services.empty()) services.pop_back();

    // Newest first, since a system uses those that were there when it was made.
    while (!systems.empty()) {
        // The entry leaves the list before its system dies at the end of this pass, so
        // `FindSystem` cannot return a system that is being destroyed.
        const Owned<System> newest = std::move(systems.back().system);
        systems.pop_back();
    }
    assets.Clear();
}

void World::Step(double wallSeconds) {
    clock.Advance(wallSeconds);
    scene.LoadIfRequested();
    RunPhase(Phase::Input);
    RunPhase(Phase::UiEvents);
    scene.RunPendingStarts();
    RunPhysics();
    scene.RunTick(Tick::Frame);
    waits.Poll();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    RunPhase(Phase::Timelines);
    scene.RunTick(Tick::LateFrame);
    scene.RunPendingStarts();
    scene.DestroyDoomed();
    RunPhase(Phase::Presentation);
    RunPhase(Phase::FrameEnd);
}

void World::RunPhysics() {
    if (clock.Step() == 0) return;
    while (clock.TakeFixedStep()) {
        scene.RunTick(Tick::FixedStep);
        RunPhase(Phase::Physics);
    }
    RunPhase(Phase::PhysicsCallbacks);
}

void World::RunPhase(Phase phase) {
    Guard([&] { At(phase).Raise(); });
}

void World::ReportCurrentError(const Tracked* owner) {
    // Needs an exception in flight, so it may only be called from a catch block. A cancellation
    // ends quietly, without a log line.
    const std::exception_ptr error = std::current_exception();
    if (!IsCancellation(error)) log.Error("{}: {}", owner ? owner->DebugName() : "The frame", ErrorText(error));
}

Faults World::CheckContent() {
    Faults faults = content->FileFaults();
    faults.Add(projectFaults);
    assets.LoadAll(faults);

    std::set<std::string> ids;
    for (const Node& name : project.SceneNames()) {
        ids.merge(ObjectBuilder{*this, faults}.Check(scene.PlansOf(name, faults)));
    }
    for (const auto& [name, objects] : content->OfKind(Content::kScene)) {
        if (!scene.scenePlans.contains(name)) faults.Add(objects, fmt::format("the Project has no scene '{}'", name));
    }
    // The list grows while it is walked: templates name templates.
    for (std::size_t index = 0; index < assets.UsedTemplates().size(); ++index) {
        ids.merge(ObjectBuilder{*this, faults}.Check({&assets.UsedTemplates()[index]->Plan(), 1}));
    }
    // Comes last, since an id may belong to an object of a template that was only reached in the
    // loop above.
    for (const auto& [id, use] : assets.UsedIds()) {
        if (!ids.contains(id)) faults.Expected(use, "the id of an object");
    }
    return faults;
}

void* World::FindSystem(const detail::Role& role) const {
    const auto found = std::ranges::find(systems, &role, &SystemEntry::role);
    return found == systems.end() ? nullptr : found->typed;
}

void* World::AddSystem(const detail::Role& role, Owned<System> system) {
    // Kept as the exact pointer type of the role, because `World::Get` casts it straight back from
    // `void*`, which adjusts nothing between base and derived.
    void* typed = role.cast(*system);
    systems.push_back({&role, typed, std::move(system)});
    return typed;
}

}  // namespace vorn
