/*
 * Holds the shared behaviour of components that offer a HUD button: loading their settings,
 * finding the current controls and giving the button back. One kind can end the selection after a
 * click; the other follows a grabber's grab and drop events and leaves the real response to its
 * subclasses.
 */
#include "game/reactions/buttons/show_ui_button.h"

#include <algorithm>

#include "game/interaction/interfaces/interactable.h"

namespace vorn {

bool AllConditionsMet(const ShowConditions& conditions) {
    return std::ranges::all_of(conditions, [](const auto& condition) { return condition->ConditionIsMet(); });
}

void ContextButtonOffer::Describe(Schema<ContextButtonOffer>& schema) {
    schema.Field("conditions", &ContextButtonOffer::conditions)
        .Field("actionName", &ContextButtonOffer::actionName)
        .Field("icon", &ContextButtonOffer::icon)
        .Inject(&ContextButtonOffer::canvasRoot, &ContextButtonOffer::localizationService);
}

IGameInputController& ContextButtonOffer::Controls() const {
    return *canvasRoot->GameInputControllerManager()->GameInputController();
}

void ContextButtonOffer::Withdraw(const Ref<IGameInputView>& view) {
    // The control scheme may have changed since the button was taken, or nothing may have been
    // taken, so `view` can differ from the claimed button. It is then hidden here; otherwise
    // Release deals with it.
    if (button.Button() != view) view->Hide(CancellationToken{});
    button.Release();
    OnHideView.Raise();
}

void ShowUIButtonOnSelect::Describe(Schema<ShowUIButtonOnSelect>& schema) {
    schema.Base<ContextButtonOffer>().Field("forceUnSelectAfterClickButton",
                                            &ShowUIButtonOnSelect::forceUnSelectAfterClickButton);
}

void ShowUIButtonOnSelect::ClickView() {
    // Raised first, so listeners hear of the click before the object is unselected.
    OnClickView.Raise();
    const auto selectable = Find<ISelectable>();
    if (forceUnSelectAfterClickButton && selectable) selectable->Unselect();
}

void ShowUIButtonOnPlayerGrabDrop::Describe(Schema<ShowUIButtonOnPlayerGrabDrop>& schema) {
    schema.Base<ContextButtonOffer>()
        .Field("grabber", &ShowUIButtonOnPlayerGrabDrop::grabber)
        .Inject(&ShowUIButtonOnPlayerGrabDrop::player);
}

void ShowUIButtonOnPlayerGrabDrop::OnStart() {
    if (!grabber) grabber = player->ItemsGrabber();
    // Both handlers are virtual, so a subclass's override is called without subscribing again.
    grabber->OnItemGrabbed.Add(this, &ShowUIButtonOnPlayerGrabDrop::OnGrab);
    grabber->OnItemDropped.Add(this, &ShowUIButtonOnPlayerGrabDrop::OnDrop);
}

void ShowUIButtonOnPlayerGrabDrop::OnGrab(const Ref<IGrabbable>& grabbable) {
    Log().Info("BASE Try Grab Hint item {}", grabbable->ItemIdentifier());
}

void ShowUIButtonOnPlayerGrabDrop::OnDrop() { Log().Info("BASE UnSelect Hint item"); }

}  // namespace vorn
