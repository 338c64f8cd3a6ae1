/*
 * Ties the HUD's shared buttons to the item in the hand. Grabbing, dropping, hiding and showing
 * set two flags, and the button is offered when the item is held, not stowed and its conditions
 * are met. Showing takes the button of the current control scheme through a claim that routes its
 * clicks to ClickView. Subclasses choose the button and add what a click does.
 */
#include "game/interaction/weapons/in_hand_buttons.h"

#include "game/interaction/interaction_families.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/services/interfaces/ads.h"
#include "game/services/interfaces/localization.h"

namespace vorn {

void ShowUIButtonOnGrabDrop::Describe(Schema<ShowUIButtonOnGrabDrop>& schema) {
    schema.Field("conditions", &ShowUIButtonOnGrabDrop::conditions)
        .Field("actionName", &ShowUIButtonOnGrabDrop::actionName)
        .Field("icon", &ShowUIButtonOnGrabDrop::icon)
        .Inject(&ShowUIButtonOnGrabDrop::gameInput, &ShowUIButtonOnGrabDrop::localizationService);
}

// DoOnShow also clears stowed, so an item dropped while stowed starts afresh at the next grab.
void ShowUIButtonOnGrabDrop::DoOnGrab() {
    held = true;
    DoOnShow();
}

void ShowUIButtonOnGrabDrop::DoOnDrop() {
    held = false;
    HideButton();
}

// held stays set, so that DoOnShow can bring the button back.
void ShowUIButtonOnGrabDrop::DoOnHide() {
    stowed = true;
    HideButton();
}

void ShowUIButtonOnGrabDrop::DoOnShow() {
    stowed = false;
    if (held && MetAllConditions()) ShowButton();
}

void ShowUIButtonOnGrabDrop::DoOnUpdate() {
    // A stowed item skips the update; DoOnShow tests the conditions anew when it comes out.
    if (!held || stowed) return;
    if (MetAllConditions()) {
        // Runs also when the button is already showing, which takes and dresses it again and
        // repeats OnShowButton.
        ShowButton();
    } else {
        HideButton();
    }
}

bool ShowUIButtonOnGrabDrop::MetAllConditions() const {
    return conditions &&
           std::ranges::all_of(*conditions, [](const auto& condition) { return condition->ConditionIsMet(); });
}

void ShowUIButtonOnGrabDrop::ClickView() {
    OnClickView.Raise();
    OnHideView.Raise();
}

IGameInputController& ShowUIButtonOnGrabDrop::Scheme() const { return *gameInput->GameInputController(); }

void ShowUIButtonOnGrabDrop::ShowButton() {
    const Ref<IGameInputView> view = ButtonView();
    claim.Take(view, this, &ShowUIButtonOnGrabDrop::ClickView);
    Dress(*view);
    OnShowButton();
}

void ShowUIButtonOnGrabDrop::HideButton() {
    // The claim hides the view that it took. The scheme's button is another one when none was taken or the scheme has
    // changed since, and goes as well.
    const Ref<IGameInputView> view = ButtonView();
    // Compared before Release, while the claim still has the view that it took.
    const bool taken = claim.Button() == view;
    claim.Release();
    if (!taken) view->Hide(CancellationToken{});
    OnHideButton();
}

Ref<IGameInputView> ShowActionButtonOnGrabDrop::ButtonView() const { return Scheme().ActionButtonInputView(); }

void ShowActionButtonOnGrabDrop::Dress(IGameInputView& view) const {
    // A gun has no name here, and so keeps the count that it has written.
    if (!actionName.empty()) view.ChangeText(localizationService->GetLocalizedText(actionName));
    view.ChangeIcon(icon);
}

void ShowActionButtonOnGrabDrop::ClickView() {
    // Listeners of the view events hear the click before the action itself runs.
    ShowUIButtonOnGrabDrop::ClickView();
    OnActionButtonClicked.Raise();
}

void ShowRewardedVideoButtonOnGrabDrop::Describe(Schema<ShowRewardedVideoButtonOnGrabDrop>& schema) {
    schema.Base<ShowUIButtonOnGrabDrop>()
        .Field("adPlacementName", &ShowRewardedVideoButtonOnGrabDrop::adPlacementName)
        .Inject(&ShowRewardedVideoButtonOnGrabDrop::adsService);
}

Ref<IGameInputView> ShowRewardedVideoButtonOnGrabDrop::ButtonView() const { return Scheme().RewardedVideoAdView(); }

void ShowRewardedVideoButtonOnGrabDrop::ClickView() {
    ShowUIButtonOnGrabDrop::ClickView();
    // With no video ready the click does nothing more, though the view events have been raised all
    // the same.
    if (!adsService->RewardedVideoReady()) return;
    video.Show(*adsService, adPlacementName, *this, [this] { OnRewardedVideoShown.Raise(); });
}

void RegisterInHandButtons(TypeRegistry& types) {
    types.Add<ShowActionButtonOnGrabDrop, ShowRewardedVideoButtonOnGrabDrop>();
}

}  // namespace vorn
