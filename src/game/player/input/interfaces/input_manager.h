#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "game/player/input/interfaces/input_views.h"

namespace vorn {

class IEnterCodeView;
class IItemInfoView;
class IWindow;

/// One control scheme: touch, or keyboard and mouse.
class IGameInputController : public virtual Tracked {
public:
    virtual Ref<IWindow> ControllerView() const = 0;
    virtual Ref<IGameMovementInputView> MovementInput() const = 0;
    virtual Ref<IGameLookInputView> LookInput() const = 0;
    virtual Ref<IGameInputView> InteractInputView() const = 0;
    virtual Ref<IGameInputView> DropItemInputView() const = 0;
    virtual Ref<IGameInputView> ShootWeaponInputView() const = 0;
    virtual Ref<IGameInputView> RewardedVideoAdView() const = 0;
    virtual Ref<IGameInputView> ActionButtonInputView() const = 0;
    virtual Ref<IGameInputView> HintInputView() const = 0;
    virtual Ref<IGameInputView> StandUpInputView() const = 0;
    virtual Ref<IGameInputView> BendDownInputView() const = 0;
    virtual Ref<IGameInputView> HidingPlaceInputView() const = 0;
    virtual Ref<IGameInputView> ExitHidingPlaceInputView() const = 0;
    virtual Ref<IGameInputView> PauseGameInputView() const = 0;
    virtual Ref<IGameInputView> OpenDiaryInputView() const = 0;
    virtual Ref<IGameInputView> TrapInputView() const = 0;
    virtual Ref<IGameInputView> CheaterInputView() const = 0;
    virtual Ref<IItemInfoView> ItemInfoView() const = 0;

    /// The posture button that a player standing, or crouching, is offered: the one to bend down, or to stand up.
    Ref<IGameInputView> PostureInputViewWhile(bool standing) const {
        return standing ? BendDownInputView() : StandUpInputView();
    }
    /// The posture button that takes the player to standing, or to crouching.
    Ref<IGameInputView> PostureInputViewTo(bool standing) const {
        return standing ? StandUpInputView() : BendDownInputView();
    }
};

/// Owns the control schemes and the overlays. The handlers of its events are copied to the current scheme's views when
/// the controls are shown, so a new handler acts from the next showing on.
class IGameInputControllerManager : public virtual Tracked {
public:
    /// The scheme in use, which can change at any time.
    virtual Ref<IGameInputController> GameInputController() const = 0;
    virtual Ref<IEnterCodeView> EnterCodeView() const = 0;
    virtual Ref<ICatchedInputView> CatchedInputView() const = 0;
    virtual Ref<ITelescopeInputView> TelescopeView() const = 0;
    virtual Ref<ICutsceneInputView> CutsceneView() const = 0;

    virtual Task<> ShowMoveCameraInput(CancellationToken token) = 0;
    virtual Task<> ShowMovePlayerInput(CancellationToken token) = 0;
    virtual Task<> ShowControlsView(bool standingUp, CancellationToken token) = 0;
    virtual Task<> HideControlsView(CancellationToken token) = 0;
    virtual Task<> ShowMovementControlsView(bool standingUp, CancellationToken token) = 0;
    virtual Task<> HideMovementControlsView(CancellationToken token) = 0;
    virtual Task<> ShowInteractionControlsView(CancellationToken token) = 0;
    virtual Task<> HideInteractionControlsView(CancellationToken token) = 0;
    virtual Task<> ShowItemInfoView(std::string itemName, CancellationToken token) = 0;
    virtual Task<> HideItemInfoView(CancellationToken token) = 0;
    virtual Task<> Show(CancellationToken token) = 0;
    virtual Task<> Hide(CancellationToken token) = 0;
    virtual Task<> ShowInput(CancellationToken token) = 0;
    virtual Task<> HideInput(CancellationToken token) = 0;
    /// Hides the controls at once and centres the joystick.
    virtual void ForceHide() = 0;

    Event<> OnMovementActionBegin;
    Event<> OnMovementActionEnd;
    Event<> OnLookActionBegin;
    Event<> OnInteractActionBegin;
    Event<> OnDropItemActionBegin;
    Event<> OnShootWeaponActionBegin;
    Event<> OnClickShowRewardedAdActionBegin;
    Event<> OnShowHintActionBegin;
    Event<> OnStandUpActionBegin;
    Event<> OnBendDownActionBegin;
    Event<> OnHidingPlaceActionBegin;
    Event<> OnExitHidingPlaceActionBegin;
    Event<> OnPauseGameActionBegin;
    Event<> OnOpenHintsGameActionBegin;
};

}  // namespace vorn
