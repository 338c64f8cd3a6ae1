#pragma once

#include <optional>

#include "game/core/interfaces/canvas_root.h"
#include "game/interaction/component_bases.h"
#include "game/interaction/interfaces/items.h"
#include "game/player/input/context_button_claim.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/reaction_bases.h"
#include "game/services/interfaces/localization.h"

namespace vorn {

using ShowConditions = std::vector<Ref<ShowViewCondition>>;

/// Asks in list order and stops at the first that is not met. An empty list is met.
bool AllConditionsMet(const ShowConditions& conditions);

/// What every component that offers one of the HUD's shared buttons has.
class ContextButtonOffer : public virtual IShowUIButton {
public:
    static void Describe(Schema<ContextButtonOffer>& schema);

    const std::optional<ShowConditions>& Conditions() const override { return conditions; }
    void OnShowButton() override { OnShowView.Raise(); }
    void OnHideButton() override { OnHideView.Raise(); }

protected:
    /// The control scheme in use, which can change at any time.
    IGameInputController& Controls() const;

    /// Lets go of the button that was taken, hides `view` whoever showed it, and raises `OnHideView`.
    void Withdraw(const Ref<IGameInputView>& view);

    /// Empty unless content lists some, or takes the list away with `~`.
    std::optional<ShowConditions> conditions{std::in_place};
    std::string actionName;
    TextureRef icon;
    Ref<ICanvasRoot> canvasRoot;
    Ref<ILocalizationService> localizationService;
    ContextButtonClaim button;
};

/// Offers a button while the crosshair selects its object. The conditions are asked only as the selection begins.
class ShowUIButtonOnSelect : public OnSelect, public ContextButtonOffer {
public:
    static void Describe(Schema<ShowUIButtonOnSelect>& schema);

    bool MetAllConditions() const override { return conditions && AllConditionsMet(*conditions); }

protected:
    virtual void ClickView();

private:
    bool forceUnSelectAfterClickButton = false;
};

/// Offers a button for whatever the player takes into his hand.
class ShowUIButtonOnPlayerGrabDrop : public Component, public ContextButtonOffer {
public:
    static void Describe(Schema<ShowUIButtonOnPlayerGrabDrop>& schema);

    bool MetAllConditions() const override { return !conditions || AllConditionsMet(*conditions); }

protected:
    void OnStart() override;
    virtual void ClickView() { OnClickView.Raise(); }
    virtual void OnGrab(const Ref<IGrabbable>& grabbable);
    virtual void OnDrop();

    /// When content names none: the player's hand.
    Ref<IItemsGrabber> grabber;

private:
    Ref<IPlayer> player;
};

}  // namespace vorn
