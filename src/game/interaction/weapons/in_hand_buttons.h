#pragma once

#include "game/interaction/component_bases.h"
#include "game/player/input/context_button_claim.h"
#include "game/services/rewarded_video_request.h"

namespace vorn {

class IGameInputController;
class IGameInputControllerManager;
class ILocalizationService;

/// Offers one of the HUD's shared buttons while its item is in the hand and its conditions are met. Without a list of
/// conditions it never does; with an empty list, always.
class ShowUIButtonOnGrabDrop : public OnGrabDrop, public virtual IShowUIButton {
public:
    static void Describe(Schema<ShowUIButtonOnGrabDrop>& schema);

    void DoOnGrab() override;
    void DoOnDrop() override;
    void DoOnHide() override;
    void DoOnShow() override;
    void DoOnUpdate() override;

    bool MetAllConditions() const override;
    const std::optional<std::vector<Ref<ShowViewCondition>>>& Conditions() const override { return conditions; }
    void OnShowButton() override { OnShowView.Raise(); }
    void OnHideButton() override { OnHideView.Raise(); }

protected:
    /// The button of the control scheme in use.
    virtual Ref<IGameInputView> ButtonView() const = 0;
    /// Gives the button its look, each time it is shown.
    virtual void Dress(IGameInputView& /*view*/) const {}
    virtual void ClickView();

    IGameInputController& Scheme() const;

    std::string actionName;
    TextureRef icon;
    Ref<ILocalizationService> localizationService;

private:
    void ShowButton();
    void HideButton();

    std::optional<std::vector<Ref<ShowViewCondition>>> conditions;
    Ref<IGameInputControllerManager> gameInput;
    ContextButtonClaim claim;
    bool held = false;
    /// Held, but put away while the player hides.
    bool stowed = false;
};

/// The action button of an item in the hand.
class ShowActionButtonOnGrabDrop final : public ShowUIButtonOnGrabDrop {
public:
    void UpdateText(const std::string& text) const { ButtonView()->ChangeText(text); }

    Event<> OnActionButtonClicked;

private:
    Ref<IGameInputView> ButtonView() const override;
    void Dress(IGameInputView& view) const override;
    void ClickView() override;
};

/// The rewarded-video button of an item in the hand.
class ShowRewardedVideoButtonOnGrabDrop final : public ShowUIButtonOnGrabDrop {
public:
    static void Describe(Schema<ShowRewardedVideoButtonOnGrabDrop>& schema);

    /// A video that this button started has been watched to its end.
    Event<> OnRewardedVideoShown;

private:
    Ref<IGameInputView> ButtonView() const override;
    void ClickView() override;

    std::string adPlacementName;
    Ref<IAdsService> adsService;
    RewardedVideoRequest video;
};

}  // namespace vorn
