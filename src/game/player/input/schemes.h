/*
 * Holds the views of a control scheme and hands them out through one interface, so callers need
 * not know whether touch or keyboard is in use. The shared base stores the views and answers every
 * getter. The two final classes add their own field bindings and say whether the mouse turns the
 * camera.
 */
#pragma once

#include "game/core/views/view.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn {

/// A control scheme: a view that holds one view for each action.
class GameInputScheme : public View, public virtual IGameInputController {
public:
    // Each derived Describe names this class as its base, so a view added here becomes required in
    // both schemes.
    static void Describe(Schema<GameInputScheme>& schema);

    /// Whether the mouse turns the camera, so that the cursor has to be locked.
    virtual bool LooksWithMouse() const = 0;

    // The getters return the stored view as it is, without a check, so they rely on the fields
    // having been filled first.
    Ref<IWindow> ControllerView() const override { return controllerView; }
    Ref<IGameMovementInputView> MovementInput() const override { return movementInput; }
    Ref<IGameLookInputView> LookInput() const override { return lookInput; }
    Ref<IGameInputView> InteractInputView() const override { return interactInputView; }
    Ref<IGameInputView> DropItemInputView() const override { return dropItemInputView; }
    Ref<IGameInputView> ShootWeaponInputView() const override { return shootWeaponInputView; }
    // The one getter whose field is bound by the derived classes and not by this one.
    Ref<IGameInputView> RewardedVideoAdView() const override { return rewardedVideoAdView; }
    Ref<IGameInputView> ActionButtonInputView() const override { return actionButtonInputView; }
    Ref<IGameInputView> HintInputView() const override { return hintInputView; }
    Ref<IGameInputView> StandUpInputView() const override { return standUpInputView; }
    Ref<IGameInputView> BendDownInputView() const override { return bendDownInputView; }
    Ref<IGameInputView> HidingPlaceInputView() const override { return hidingPlaceInputView; }
    Ref<IGameInputView> ExitHidingPlaceInputView() const override { return exitHidingPlaceInputView; }
    Ref<IGameInputView> PauseGameInputView() const override { return pauseGameInputView; }
    Ref<IGameInputView> OpenDiaryInputView() const override { return openDiaryInputView; }
    Ref<IGameInputView> TrapInputView() const override { return trapInputView; }
    Ref<IGameInputView> CheaterInputView() const override { return cheaterInputView; }
    Ref<IItemInfoView> ItemInfoView() const override { return itemInfoView; }

protected:
    // Protected, unlike the other views, so that each derived Describe can bind it under its own
    // key. A new scheme has to do the same, or the getter returns an empty reference.
    Ref<IGameInputView> rewardedVideoAdView;

private:
    Ref<IWindow> controllerView;
    Ref<IGameMovementInputView> movementInput;
    Ref<IGameLookInputView> lookInput;
    Ref<IGameInputView> interactInputView;
    Ref<IGameInputView> dropItemInputView;
    Ref<IGameInputView> shootWeaponInputView;
    Ref<IGameInputView> actionButtonInputView;
    Ref<IGameInputView> hintInputView;
    Ref<IGameInputView> standUpInputView;
    Ref<IGameInputView> bendDownInputView;
    Ref<IGameInputView> hidingPlaceInputView;
    Ref<IGameInputView> exitHidingPlaceInputView;
    Ref<IGameInputView> pauseGameInputView;
    Ref<IGameInputView> openDiaryInputView;
    Ref<IGameInputView> trapInputView;
    Ref<IGameInputView> cheaterInputView;
    Ref<IItemInfoView> itemInfoView;
};

/// Touch: a joystick, a look pad and buttons. The mouse acts as a finger.
class GameInputControllerMobile final : public GameInputScheme {
public:
    static void Describe(Schema<GameInputControllerMobile>& schema);

    // A locked cursor could not reach the buttons on the screen.
    bool LooksWithMouse() const override { return false; }
    // Registered by name in Describe, and found only in this scheme.
    void HideItemInfoView();
};

/// Keyboard and mouse.
class GameInputControllerPC final : public GameInputScheme {
public:
    static void Describe(Schema<GameInputControllerPC>& schema);

    // Turning needs mouse movement without limit, and a free cursor would stop at the edge of the
    // screen.
    bool LooksWithMouse() const override { return true; }
};

}  // namespace vorn
