/*
 * Runs a set of wings as one door by passing each use on to all of them and reporting the first
 * wing's state as its own. A use waits for the wings and this object's own reaction, raises the
 * open or close signal, and may then start a delayed closing. The `moving` flag turns away further
 * uses during both phases.
 */
#include "game/interaction/doors/interactable_double_door_basic.h"

#include "game/core/interfaces/time_adapter.h"

namespace vorn {

namespace {

constexpr int kAutomaticCloseMilliseconds = 2000;

}  // namespace

void InteractableDoubleDoorBasic::Describe(Schema<InteractableDoubleDoorBasic>& schema) {
    schema.Base<Interactable>()
        .Field("doors", &InteractableDoubleDoorBasic::doors)
        .Field("openAndCloseAutomatic", &InteractableDoubleDoorBasic::openAndCloseAutomatic)
        .Inject(&InteractableDoubleDoorBasic::timeAdapter);
}

bool InteractableDoubleDoorBasic::IsOpen() const {
    if (doors.empty()) return false;
    if (doors.front()) return doors.front()->IsOpen();
    Log().Error("Esta puerta doble no tiene su referencia a la puerta");
    return false;
}

Task<> InteractableDoubleDoorBasic::SetOpen(bool, bool) {
    // These arguments pick the wing's snap, which finishes before it returns, so the wings already
    // read as open when OnOpen is raised.
    for (const auto& wing : doors) wing->SetOpen(true, false);
    OnOpen.Raise();
    return {};
}

Task<> InteractableDoubleDoorBasic::SetClosed(bool, bool) {
    for (const auto& wing : doors) wing->SetClosed(true, false);
    OnClose.Raise();
    return {};
}

Task<> InteractableDoubleDoorBasic::ItemResponseToInteraction(CancellationToken token) {
    if (moving) co_return;
    Task<> work;
    {
        const ScopedFlag busy{moving};
        OnStartInteraction.Raise();
        work = MoveWingsAndReact(token);
        co_await work.Ended();
        (IsOpen() ? OnOpen : OnClose).Raise();
    }
    // Started after the scope above has released `moving`; inside it, the end of that scope would
    // drop the flag the delayed closing raises for itself. The flag is thus up again before
    // OnEndInteraction is raised.
    if (openAndCloseAutomatic && IsOpen()) CloseAutomatically(token);
    OnEndInteraction.Raise();
    // A failure in a wing or a reaction surfaces here, after the listeners have been told.
    co_await work;
}

Task<> InteractableDoubleDoorBasic::MoveWingsAndReact(const CancellationToken& token) {
    std::vector<Task<>> flows;
    for (const auto& wing : doors) flows.emplace_back(wing->Interact(token));
    flows.push_back(Interactable::ItemResponseToInteraction(token));
    return AllOf(std::move(flows));
}

Task<> InteractableDoubleDoorBasic::CloseAutomatically(CancellationToken token) {
    const ScopedFlag busy{moving};
    co_await timeAdapter->Delay(kAutomaticCloseMilliseconds, token);
    // SetClosed ignores `moving` and may have shut the door during the wait. Using the wings again
    // would then open them.
    if (IsOpen()) co_await MoveWingsAndReact(token);
}

}  // namespace vorn
