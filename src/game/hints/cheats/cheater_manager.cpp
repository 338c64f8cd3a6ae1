/*
 * Solves one named step of the level when the hints screen raises `OnCheat`. The name is matched
 * against the cheat elements on this component's object and below it, and the single match does
 * the work in its own `DoCheat`. The pause button stays hidden for as long as that takes.
 */
#include "game/hints/cheats/cheater_manager.h"

#include "engine/async/scope_guard.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn {

void CheaterManager::Describe(Schema<CheaterManager>& schema) {
    schema.Inject(&CheaterManager::canvasRoot, &CheaterManager::gameInputControllerManager);
}

Task<> CheaterManager::Cheat(std::string cheatElementName, CancellationToken token) {
    const Ref<ICheatElement> element = GetCheatElement(cheatElementName);
    if (!element) co_return;

    const Ref<IWindow> pauseButton = gameInputControllerManager->GameInputController()->PauseGameInputView();
    pauseButton->Hide(token);
    // Runs however the coroutine ends, whether the cheat finishes, throws or is cancelled. It is
    // declared after `pauseButton`, so it is destroyed first and the captured reference still
    // holds.
    const ScopeExit showAgain{[&] {
        // A fresh token is needed because `token` may already be cancelled here, and the button
        // has to come back even then.
        if (!GetWorld().IsEnding()) pauseButton->Show(CancellationToken{});
    }};
    co_await element->DoCheat(token);
}

Ref<ICheatElement> CheaterManager::GetCheatElement(const std::string& name) const {
    std::vector<Ref<ICheatElement>> elements = GetObject().FindAllInChildren<ICheatElement>();
    // What stays is every element of that name. None or several both count as an error, so two
    // elements named alike make the name unusable for cheats and radars.
    std::erase_if(elements, [&name](const auto& element) { return element->Name() != name; });
    if (elements.size() == 1) return elements.front();
    Log().Error("{}: {} cheat elements are named \"{}\"", DebugName(), elements.size(), name);
    return {};
}

void CheaterManager::OnCreated() { canvasRoot->HintsView()->OnCheat.Add(this, &CheaterManager::CheatRequested); }

}  // namespace vorn
