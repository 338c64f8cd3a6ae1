#pragma once

#include "engine/scene/component.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn {

class GameInputScheme;
class IPauseController;
class Input;

/// Shows and hides the layers of the controls, relays their actions, switches the scheme at F1 and holds the cursor.
class GameInputControllerManager final : public Component, public virtual IGameInputControllerManager {
public:
    static void Describe(Schema<GameInputControllerManager>& schema);

    Ref<IGameInputController> GameInputController() const override;
    Ref<IEnterCodeView> EnterCodeView() const override { return enterCodeView; }
    Ref<ICatchedInputView> CatchedInputView() const override { return catchedView; }
    Ref<ITelescopeInputView> TelescopeView() const override { return telescopeView; }
    Ref<ICutsceneInputView> CutsceneView() const override { return cutsceneView; }

    Task<> ShowMoveCameraInput(CancellationToken token) override;
    Task<> ShowMovePlayerInput(CancellationToken token) override;
    Task<> ShowControlsView(bool standingUp, CancellationToken token) override;
    Task<> HideControlsView(CancellationToken token) override;
    Task<> ShowMovementControlsView(bool standingUp, CancellationToken token) override;
    Task<> HideMovementControlsView(CancellationToken token) override;
    Task<> ShowInteractionControlsView(CancellationToken token) override;
    Task<> HideInteractionControlsView(CancellationToken token) override;
    Task<> ShowItemInfoView(std::string itemName, CancellationToken token) override;
    Task<> HideItemInfoView(CancellationToken token) override;
    Task<> Show(CancellationToken token) override;
    Task<> Hide(CancellationToken token) override;
    Task<> ShowInput(CancellationToken token) override;
    Task<> HideInput(CancellationToken token) override;
    void ForceHide() override;

    /// Relayed to the scheme's `RewardedVideoAdView`.
    Event<> OnRechargeWeaponActionBegin;

private:
    /// Handlers that the relay has copied to the event of a view.
    struct Relayed {
        Event<>* target = nullptr;
        Event<> handlers;
    };

    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnFrame() override;
    void OnLateFrame() override;

    GameInputScheme& Scheme() const;
    void AttachRelay();
    void DetachRelay();
    Task<> SwitchScheme();
    bool WantsLockedCursor() const;

    std::vector<Ref<GameInputScheme>> gameInputControllers;
    Ref<IWindow> canvasView;
    Ref<IEnterCodeView> enterCodeView;
    Ref<ICatchedInputView> catchedView;
    Ref<ITelescopeInputView> telescopeView;
    Ref<ICutsceneInputView> cutsceneView;
    Ref<IPauseController> pauseController;
    Ref<Input> devices;

    std::size_t currentScheme = 1;
    /// That of the last `ShowControlsView`.
    CancellationToken cancellationToken;
    std::vector<Relayed> relay;
    /// Whether the relayed movement input is held: begun and not yet ended.
    bool moving = false;
    Connection movementBegan;
    Connection movementEnded;
    /// Counts the calls of `HideControlsView`, each of which voids the showings under way.
    int hidings = 0;
    bool controlsShown = false;
    bool switching = false;
};

}  // namespace vorn
