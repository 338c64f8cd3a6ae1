/*
 * Forwards every showing and hiding to the current scheme, and makes that scheme's views raise the
 * manager's own events by copying handlers onto them. `ShowControlsView` attaches the copies once
 * its fades are done, and `HideControlsView` takes them off. F1 carries the visible state over to
 * the next scheme and moves the copies along. `controlsShown`, `hidings` and `moving` tie these
 * overlapping tasks together, and the late frame works out the cursor from the resulting state.
 */
#include "game/player/input/game_input_controller_manager.h"

#include "engine/input/input.h"
#include "game/core/interfaces/run.h"
#include "game/player/input/schemes.h"
#include "game/story/interfaces/puzzles.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

namespace {

constexpr float kAtOnce = 0;

Task<> SetShown(IWindow& view, bool shown, const CancellationToken& token) {
    return shown ? view.Show(token) : view.Hide(token);
}

}  // namespace

void GameInputControllerManager::Describe(Schema<GameInputControllerManager>& schema) {
    schema.Required("gameInputControllersObjects", &GameInputControllerManager::gameInputControllers)
        .Required("canvasView", &GameInputControllerManager::canvasView)
        .Required("enterCodeView", &GameInputControllerManager::enterCodeView)
        .Required("catchedView", &GameInputControllerManager::catchedView)
        .Required("telescopeView", &GameInputControllerManager::telescopeView)
        .Required("cutsceneView", &GameInputControllerManager::cutsceneView)
        .Inject(&GameInputControllerManager::pauseController, &GameInputControllerManager::devices);
}

// `Scheme` indexes without a check, so the list must reach the starting index. With
// `currentScheme` at 1, a list of one entry is reported and a list of two passes.
void GameInputControllerManager::OnLoaded(Reader& reader, const Node& fields) {
    if (gameInputControllers.size() <= currentScheme) reader.Fault(fields, "expected at least two control schemes");
}

GameInputScheme& GameInputControllerManager::Scheme() const { return *gameInputControllers[currentScheme]; }

// The result is the scheme of this moment. A caller that keeps it across F1 holds the old one.
Ref<IGameInputController> GameInputControllerManager::GameInputController() const { return Scheme(); }

Task<> GameInputControllerManager::ShowMoveCameraInput(CancellationToken token) {
    return Scheme().LookInput()->Show(token);
}

Task<> GameInputControllerManager::ShowMovePlayerInput(CancellationToken token) {
    return Scheme().MovementInput()->Show(token);
}

Task<> GameInputControllerManager::ShowControlsView(bool standingUp, CancellationToken token) {
    cancellationToken = token;
    controlsShown = true;
    // Compared after each wait. If this is 4 and a hiding during the fade makes it 5, the showing
    // stops there and attaches no handlers to controls that are going away.
    const int hidingsBefore = hidings;
    co_await Scheme().ControllerView()->Show(token);
    if (hidings != hidingsBefore) co_return;
    co_await AllOf({ShowMovementControlsView(standingUp, token), Scheme().PauseGameInputView()->Show(token),
                    Scheme().OpenDiaryInputView()->Show(token), Scheme().TrapInputView()->Show(token)});
    // Views raise the manager's events only from here on, when every fade above has finished.
    if (hidings == hidingsBefore) AttachRelay();
}

// Not a coroutine: the flags, the count and the relay are all updated within the call, before the
// caller awaits the returned fades. A showing under way therefore sees the new count when it
// resumes.
Task<> GameInputControllerManager::HideControlsView(CancellationToken token) {
    controlsShown = false;
    ++hidings;
    // The release of a held key or of the joystick would no longer reach anybody.
    if (moving) Scheme().MovementInput()->OnActionEnd.Raise();
    // Has to follow the raise above, which reaches the manager's listeners through the copies that
    // this removes.
    DetachRelay();
    const GameInputScheme& scheme = Scheme();
    return AllOf({scheme.ControllerView()->Hide(token), scheme.StandUpInputView()->Hide(token),
                  scheme.BendDownInputView()->Hide(token), scheme.OpenDiaryInputView()->Hide(token),
                  scheme.TrapInputView()->Hide(token)});
}

Task<> GameInputControllerManager::ShowMovementControlsView(bool standingUp, CancellationToken token) {
    return AllOf(
        {ShowMovePlayerInput(token), ShowMoveCameraInput(token), Scheme().PostureInputView(standingUp)->Show(token)});
}

Task<> GameInputControllerManager::HideMovementControlsView(CancellationToken token) {
    const GameInputScheme& scheme = Scheme();
    return AllOf({scheme.MovementInput()->Hide(token), scheme.LookInput()->Hide(token),
                  scheme.StandUpInputView()->Hide(token), scheme.BendDownInputView()->Hide(token)});
}

Task<> GameInputControllerManager::ShowInteractionControlsView(CancellationToken token) {
    return Scheme().InteractInputView()->Show(kAtOnce, token);
}

Task<> GameInputControllerManager::HideInteractionControlsView(CancellationToken token) {
    return Scheme().InteractInputView()->Hide(kAtOnce, token);
}

Task<> GameInputControllerManager::ShowItemInfoView(std::string itemName, CancellationToken token) {
    // Set ahead of the fade, so that the label does not appear with the previous item's name.
    Scheme().ItemInfoView()->SetItemName(itemName);
    return Scheme().ItemInfoView()->Show(token);
}

Task<> GameInputControllerManager::HideItemInfoView(CancellationToken token) {
    return Scheme().ItemInfoView()->Hide(token);
}

Task<> GameInputControllerManager::Show(CancellationToken token) { return canvasView->Show(token); }

Task<> GameInputControllerManager::Hide(CancellationToken token) {
    co_await canvasView->Hide(token);
    // Centred only after the fade. On the joystick this also raises `OnActionEnd`, which ends a
    // movement still held.
    Scheme().MovementInput()->SetToOrigin();
}

Task<> GameInputControllerManager::ShowInput(CancellationToken token) { return Scheme().Show(token); }

Task<> GameInputControllerManager::HideInput(CancellationToken token) { return Scheme().Hide(token); }

void GameInputControllerManager::ForceHide() {
    // Takes no token of its own, so it borrows that of the last `ShowControlsView`. The fade is
    // not awaited, and the joystick is centred in the same call.
    canvasView->Hide(kAtOnce, cancellationToken);
    Scheme().MovementInput()->SetToOrigin();
}

void GameInputControllerManager::AttachRelay() {
    // Without this, a second showing would add every handler twice, and one press would act twice.
    DetachRelay();
    // Each row keeps its own copy of the handlers, so detaching removes what was added here even
    // if the manager's event has gained or lost handlers since.
    const auto copy = [this](const Event<>& handlers, Event<>& target) {
        relay.push_back({.target = &target});
        relay.back().handlers.AddAll(handlers);
        target.AddAll(handlers);
    };
    const GameInputScheme& scheme = Scheme();
    copy(OnMovementActionBegin, scheme.MovementInput()->OnActionBegin);
    copy(OnMovementActionEnd, scheme.MovementInput()->OnActionEnd);
    copy(OnLookActionBegin, scheme.LookInput()->OnActionBegin);
    copy(OnInteractActionBegin, scheme.InteractInputView()->OnActionBegin);
    copy(OnDropItemActionBegin, scheme.DropItemInputView()->OnActionBegin);
    copy(OnStandUpActionBegin, scheme.StandUpInputView()->OnActionBegin);
    copy(OnBendDownActionBegin, scheme.BendDownInputView()->OnActionBegin);
    copy(OnHidingPlaceActionBegin, scheme.HidingPlaceInputView()->OnActionBegin);
    copy(OnExitHidingPlaceActionBegin, scheme.ExitHidingPlaceInputView()->OnActionBegin);
    copy(OnPauseGameActionBegin, scheme.PauseGameInputView()->OnActionBegin);
    copy(OnShootWeaponActionBegin, scheme.ShootWeaponInputView()->OnActionBegin);
    copy(OnRechargeWeaponActionBegin, scheme.RewardedVideoAdView()->OnActionBegin);
    copy(OnShowHintActionBegin, scheme.HintInputView()->OnActionBegin);
    copy(OnOpenHintsGameActionBegin, scheme.OpenDiaryInputView()->OnActionBegin);
    movementBegan = scheme.MovementInput()->OnActionBegin.Connect(this, [this] { moving = true; });
    movementEnded = scheme.MovementInput()->OnActionEnd.Connect(this, [this] { moving = false; });
}

void GameInputControllerManager::DetachRelay() {
    // Works from the stored targets and not from `Scheme`, so it finds the right views whichever
    // scheme is current.
    for (const Relayed& row : relay) row.target->RemoveAll(row.handlers);
    relay.clear();
    movementBegan.Disconnect();
    movementEnded.Disconnect();
    // The connection that would clear the flag is gone by now, so it is cleared by hand.
    moving = false;
}

void GameInputControllerManager::OnFrame() {
    if (devices->WentDown(Key::F1) && !switching) SwitchScheme();
}

Task<> GameInputControllerManager::SwitchScheme() {
    // Held until the coroutine ends, early return included, so F1 is ignored while a switch is
    // still fading.
    const ScopedFlag busy{switching};
    // A copy, because a `ShowControlsView` during the waits below can replace the member.
    const CancellationToken token = cancellationToken;
    GameInputScheme& old = Scheme();
    // The old scheme's visible buttons are the only record of these states here, so they are read
    // before anything is hidden. A visible stand-up button means that the player is crouching.
    const bool carrying = old.DropItemInputView()->Visible();
    const bool crouched = old.StandUpInputView()->Visible();
    const bool armed = old.ShootWeaponInputView()->Visible();
    co_await old.ControllerView()->Hide(token);
    DetachRelay();

    // Wraps around: with two schemes, 1 becomes 0 and then 1 again.
    currentScheme = (currentScheme + 1) % gameInputControllers.size();
    GameInputScheme& next = Scheme();
    // These fades are not awaited, so they run alongside one another and the switch goes on at
    // once.
    SetShown(next, old.Visible(), token);
    SetShown(*next.DropItemInputView(), carrying, token);
    SetShown(*next.ShootWeaponInputView(), armed, token);
    SetShown(*next.StandUpInputView(), crouched, token);
    // With the controls hidden and nobody crouching, neither posture button is shown.
    SetShown(*next.BendDownInputView(), controlsShown && !crouched, token);
    // The selection offers itself anew in every frame, and would never be taken off the old scheme.
    old.InteractInputView()->Hide(token);
    old.ItemInfoView()->Hide(token);
    old.Hide(token);
    // Read after the wait, so a hiding during the fade counts. The relay is then left to the next
    // `ShowControlsView`.
    if (!controlsShown) co_return;

    AttachRelay();
    co_await next.ControllerView()->Show(token);
    co_await AllOf({ShowMovePlayerInput(token), ShowMoveCameraInput(token), next.PauseGameInputView()->Show(token),
                    next.OpenDiaryInputView()->Show(token)});
}

// Worked out anew in every frame, so opening an overlay, pausing or switching schemes needs no
// call of its own to free the cursor.
void GameInputControllerManager::OnLateFrame() {
    const bool locked = WantsLockedCursor();
    devices->SetCursorLocked(locked);
    devices->SetCursorVisible(!locked);
}

// Locking needs every condition at once, and a single visible overlay is enough to free the
// cursor.
bool GameInputControllerManager::WantsLockedCursor() const {
    const bool playing = controlsShown && canvasView->Visible() && Scheme().Visible() && !pauseController->IsPaused();
    const bool pointing =
        enterCodeView->Visible() || catchedView->Visible() || telescopeView->Visible() || cutsceneView->Visible();
    return Scheme().LooksWithMouse() && playing && !pointing;
}

}  // namespace vorn
