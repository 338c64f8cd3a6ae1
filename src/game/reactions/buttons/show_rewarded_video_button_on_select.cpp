/*
 * Ties a shared HUD button to a rewarded video for as long as its object is selected. Selecting
 * claims the button and locks it when no video is ready, a click asks for the video, and the
 * reward callback raises the event and unselects the item. Unselecting unlocks the button before
 * giving it back.
 */
#include "game/reactions/buttons/show_rewarded_video_button_on_select.h"

#include "game/player/interfaces/hands.h"

namespace vorn {

void ShowRewardedVideoButtonOnSelect::Describe(Schema<ShowRewardedVideoButtonOnSelect>& schema) {
    schema.Base<ShowUIButtonOnSelect>().Inject(&ShowRewardedVideoButtonOnSelect::adsService,
                                               &ShowRewardedVideoButtonOnSelect::player);
}

Task<> ShowRewardedVideoButtonOnSelect::DoOnSelect(CancellationToken) {
    if (!MetAllConditions()) return {};
    const Ref<IGameInputView> view = Controls().RewardedVideoAdView();
    button.Take(view, this, &ShowRewardedVideoButtonOnSelect::ClickView);
    view->CanInteract(adsService->RewardedVideoReady());
    view->ChangeText(localizationService->GetLocalizedText(actionName));
    OnShowView.Raise();
    return {};
}

Task<> ShowRewardedVideoButtonOnSelect::DoOnUnselect(CancellationToken) {
    Log().Info("UnSelect rewarded video interactable = {}", GetObject().Name());
    // Must come before Withdraw, which releases the claim through which the button is reached.
    MakeButtonPressable();
    Withdraw(Controls().RewardedVideoAdView());
    return {};
}

void ShowRewardedVideoButtonOnSelect::ClickView() {
    ShowUIButtonOnSelect::ClickView();
    OnHideView.Raise();
    Log().Info("On CLick rewarded video button!");
    // Readiness is asked again, as it may have changed since the selection.
    if (adsService->RewardedVideoReady()) video.Show(*adsService, "ActionButton", *this, [this] { Reward(); });
}

void ShowRewardedVideoButtonOnSelect::Reward() {
    OnRewardedVideoShown.Raise();
    player->ItemsSelector()->UnselectItem();
}

void ShowRewardedVideoButtonOnSelect::MakeButtonPressable() const {
    if (button.Button()) button.Button()->CanInteract(true);
}

}  // namespace vorn
