#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/player/input/input_relay.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn {

class GameInputScheme;
class IPauseController;
class Input;

/// Shows and hides the layers of the controls, and switches the scheme at F1. While the controls are shown, the relay
/// hands the scheme's actions to the handlers of this manager's events; the cursor policy is applied once a frame.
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
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnFrame() override;
    void OnLateFrame() override;

    GameInputScheme& Scheme() const;
    void AttachRelay();
    Task<> SwitchScheme();
    /// Whether the mouse turns the camera: the scheme looks with it, and the game is being played.
    bool MouseLooksInPlay() const;
    /// The overlays that the player points at, which free the cursor while they are up.
    std::array<Ref<IWindow>, 4> PointingOverlays() const;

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
    InputRelay relay;
    /// Counts the calls of `HideControlsView`, each of which voids the showings under way.
    int hidings = 0;
    bool controlsShown = false;
    bool switching = false;
};

}  // namespace vorn
