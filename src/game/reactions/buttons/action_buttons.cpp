#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/buttons/show_rewarded_video_button_on_select.h"
#include "game/reactions/buttons/show_ui_button.h"
#include "game/reactions/events/event_raiser.h"
#include "game/reactions/items/pooled_vessel.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"

namespace vorn {

namespace {

/// Offers the action button while its object is selected, for one press.
class ShowActionButtonOnSelect final : public ShowUIButtonOnSelect {
public:
    Task<> DoOnSelect(CancellationToken) override {
        if (!MetAllConditions()) return {};
        const Ref<IGameInputView> view = Controls().ActionButtonInputView();
        button.Take(view, this, &ShowActionButtonOnSelect::ClickView);
        view->ChangeText(localizationService->GetLocalizedText(actionName));
        view->ChangeIcon(icon);
        OnShowView.Raise();
        return {};
    }

    Task<> DoOnUnselect(CancellationToken) override {
        Withdraw(Controls().ActionButtonInputView());
        return {};
    }

private:
    void ClickView() override {
        ShowUIButtonOnSelect::ClickView();
        DoOnUnselect({});
        Log().Info("On CLick action button!");
    }
};

class IActionButtonResponse : public virtual Tracked {
public:
    virtual void OnClickButton() = 0;
};

/// Answers the presses of a selection's button while that is up.
template <class Offer>
class ButtonResponse : public Component, public IActionButtonResponse {
public:
    static void Describe(Schema<ButtonResponse>& schema) { schema.Required("button", &ButtonResponse::button); }

protected:
    Ref<Offer> button;

private:
    void OnCreated() override {
        button->OnShowView.Add(this, &ButtonResponse::Listen);
        button->OnHideView.Add(this, &ButtonResponse::StopListening);
    }

    void Listen() { button->OnClickView.AddOnce(this, &IActionButtonResponse::OnClickButton); }
    void StopListening() { button->OnClickView.Remove(this, &IActionButtonResponse::OnClickButton); }
};

using ActionButtonResponse = ButtonResponse<ShowUIButtonOnSelect>;

/// Combines the held item with the selected one, and hands the player the result unless that is this item.
class ActionButtonCraftResponse final : public ActionButtonResponse {
public:
    static void Describe(Schema<ActionButtonCraftResponse>& schema) {
        schema.Base<ActionButtonResponse>().Inject(&ActionButtonCraftResponse::player);
    }

    void OnClickButton() override {
        const Ref<IItemsGrabber> hand = player->ItemsGrabber();
        const Ref<ISelectable> selection = player->ItemsSelector()->ItemSelected();
        const Ref<IGrabbable> selected = selection ? selection->Grabbable() : nullptr;
        if (!hand->CarryingItem() || !selected) {
            Log().Warning("{}: crafting takes a held and a selected item", DebugName());
            return;
        }
        const Vec3 position = selected->ItemTransform()->Position();
        const Ref<IGrabbable> result = player->ItemsCrafter()->OnCraft(hand->CurrentItem(), selected);
        if (!result) {
            Log().Warning("{}: these two items make nothing", DebugName());
        } else if (result != Find<IGrabbable>()) {
            HandOver(result, position);
        }
    }

private:
    void HandOver(const Ref<IGrabbable>& result, Vec3 position) const {
        SceneObject& item = result->ItemTransform()->GetObject();
        item.GetTransform().SetPosition(position);
        item.SetActive(true);
        player->ItemsGrabber()->GrabItem(result, {});
        if (const auto crafteable = item.Find<ICrafteable>()) crafteable->OnCraftItem();
    }

    Ref<IPlayer> player;
};

class ActionButtonExplodeResponse final : public ActionButtonResponse {
public:
    void OnClickButton() override {
        const SceneObject& item = Find<IGrabbable>()->ItemTransform()->GetObject();
        if (const auto explodable = item.Find<IExplodable>()) explodable->Explode();
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<IGrabbable>(*this, reader, fields); }
};

class ActionButtonInteractResponse final : public ActionButtonResponse {
public:
    static void Describe(Schema<ActionButtonInteractResponse>& schema) {
        schema.Base<ActionButtonResponse>().Required("interactable", &ActionButtonInteractResponse::interactable);
    }

    void OnClickButton() override { interactable->Interact({}); }

private:
    Ref<IInteractable> interactable;
};

class ActionButtonUnFillResponse final : public ActionButtonResponse, public PooledVessel {
public:
    static void Describe(Schema<ActionButtonUnFillResponse>& schema) {
        schema.Base<ActionButtonResponse>().Base<PooledVessel>();
    }

    void OnClickButton() override {
        if (const Ref<IFillable> fillable = ExpectVessel(Log())) fillable->UnFill();
    }
};

/// Achieves its event once for the next video of its own button that is watched to the end, however many tries that
/// takes.
class ActionButtonRewardedVideoResponse final : public ButtonResponse<ShowRewardedVideoButtonOnSelect>,
                                                public EventRaiser {
public:
    static void Describe(Schema<ActionButtonRewardedVideoResponse>& schema) {
        DescribeEvent(schema, "achieveEventOnRewardedVideoShown").Base<ButtonResponse>();
    }

    void OnClickButton() override {
        reward = button->OnRewardedVideoShown.Connect(this, &ActionButtonRewardedVideoResponse::Collect);
    }

private:
    void Collect() {
        Achieve();
        reward.Disconnect();
    }

    Connection reward;
};

class AchieveCheckableEventOnClickRewardedVideoButton final : public Component, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnClickRewardedVideoButton>& schema) {
        DescribeEvent(schema, "eventToAchieveOnInteractName")
            .Required("rewardedVideoEvent", &AchieveCheckableEventOnClickRewardedVideoButton::rewardedVideoEvent);
    }

private:
    void OnCreated() override {
        rewardedVideoEvent->OnRewardedVideoShown.Add(this, &AchieveCheckableEventOnClickRewardedVideoButton::Achieve);
    }

    Ref<ShowRewardedVideoButtonOnSelect> rewardedVideoEvent;
};

}  // namespace

void RegisterActionButtons(TypeRegistry& types) {
    types.Add<ShowActionButtonOnSelect, ActionButtonCraftResponse, ActionButtonExplodeResponse,
              ActionButtonInteractResponse, ActionButtonUnFillResponse, ActionButtonRewardedVideoResponse,
              AchieveCheckableEventOnClickRewardedVideoButton, ShowRewardedVideoButtonOnSelect>();
}

}  // namespace vorn
