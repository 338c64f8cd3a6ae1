/*
 * Moves a component through its life by comparing the flags in `status` with what its object and
 * its own switch allow. `Refresh` creates, enables or disables it, and `StartIfDue` later runs the
 * start that `Refresh` queued with the scene. Per-frame work goes through the scene's tick lists,
 * where the component remembers its own index.
 */
#include "engine/scene/component.h"

namespace vorn {
namespace {

constexpr std::array kTicks{Tick::FixedStep, Tick::Frame, Tick::LateFrame};

}  // namespace

void Component::SetComponentEnabled(bool value) {
    if (std::exchange(status.enabled, value) != value) Refresh();
}

void Component::DestroyComponent() { GetScene().doomedComponents.emplace_back(this); }

std::string Component::DebugName() const { return fmt::format("{}:{}", GetObject().Path(), status.type->name); }

void Component::DescribeEnabledFlag(Describer& describer) {
    describer.Field("enabled", &status.enabled, &detail::ReadErased<bool>, false);
}

void Component::RunStep(void (Component::*step)()) {
    GetWorld().Guard([&] { (this->*step)(); }, this);
}

void Component::RunTick(Tick tick) {
    // Indexed by the value of `Tick`, so the order here has to match that enum.
    constexpr std::array kSteps{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    RunStep(kSteps[static_cast<std::size_t>(tick)]);
}

bool Component::MayRun() const { return GetObject().ready && GetObject().IsActive() && !LifeRecord()->ending; }

void Component::CreateIfDue() {
    // `MayRun` comes first, so that a refusal does not use up the one creation.
    if (MayRun() && !std::exchange(status.created, true)) RunStep(&Component::OnCreated);
}

void Component::StartIfDue() {
    if (!status.created || !status.enabled || std::exchange(status.started, true)) return;
    if (status.live) JoinTicks();
    RunStep(&Component::OnStart);
}

void Component::Refresh() {
    CreateIfDue();
    // Worked out after `OnCreated`, which may have changed the switch.
    const bool live = status.enabled && MayRun();
    if (std::exchange(status.live, live) == live) return;

    if (!live) {
        for (const Tick tick : kTicks) Leave(tick);
    } else if (status.started) {
        JoinTicks();
    } else {
        // The tick lists are joined in `StartIfDue`, so no per-frame step comes before `OnStart`.
        GetScene().QueueStart(GetObject());
    }
    RunStep(live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::JoinTicks() {
    for (const Tick tick : kTicks) {
        if (TickSlot(tick) != kNotListed) continue;
        std::vector<Component*>& list = GetScene().ticking[static_cast<std::size_t>(tick)];
        TickSlot(tick) = static_cast<int>(list.size());
        list.push_back(this);
    }
}

void Component::Leave(Tick tick) {
    if (TickSlot(tick) < 0) return;
    // Blanks the entry instead of erasing it, because erasing would shift the indices that other
    // components hold.
    GetScene().ticking[static_cast<std::size_t>(tick)][TickSlot(tick)] = nullptr;
    TickSlot(tick) = kNotListed;
}

void Component::LeaveForGood(Tick tick) {
    Leave(tick);
    // `JoinTicks` takes only slots marked `kNotListed`, so this mark keeps the component out even
    // when it is enabled again.
    TickSlot(tick) = kNeverListed;
}

}  // namespace vorn
