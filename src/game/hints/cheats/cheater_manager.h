#pragma once

#include "engine/scene/component.h"
#include "game/hints/interfaces/cheats.h"

namespace vorn {

class ICanvasRoot;
class IGameInputControllerManager;

/// Performs the cheats that the hints screen asks for. The elements sit on its object or below it.
class CheaterManager final : public Component {
public:
    static void Describe(Schema<CheaterManager>& schema);

    void CheatRequested(const std::string& cheatElementName) { Cheat(cheatElementName, {}); }
    Task<> Cheat(std::string cheatElementName, CancellationToken token);
    /// Logs an error and answers nothing unless exactly one active element has that name.
    Ref<ICheatElement> GetCheatElement(const std::string& name) const;

private:
    void OnCreated() override;

    Ref<ICanvasRoot> canvasRoot;
    Ref<IGameInputControllerManager> gameInputControllerManager;
};

}  // namespace vorn
