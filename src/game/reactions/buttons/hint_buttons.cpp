#include "game/core/interfaces/canvas_root.h"
#include "game/core/items/item_data_asset.h"
#include "game/hints/catalogue/puzle_data_asset.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/hints/interfaces/object_hints.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/input/context_button_claim.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/reactions/buttons/show_ui_button.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/zones/consecuences.h"
#include "game/services/interfaces/ads.h"
#include "game/services/interfaces/localization.h"
#include "game/services/rewarded_video_request.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

namespace {

/// What the buttons that give the description of an item or a puzzle share.
struct DescriptionHint {
    static void Describe(Schema<DescriptionHint>& schema) {
        schema.Field("videoIcon", &DescriptionHint::videoIcon)
            .Field("hintTextColor", &DescriptionHint::hintTextColor)
            .Inject(&DescriptionHint::hintsMediator);
    }

    IHintDataSaveLoad& Unlocks() const { return *hintsMediator->SaveLoad(); }

    void ShowDescription(const ICanvasRoot& canvas, std::string description) const {
        canvas.GameMessageView()->ShowMessage(std::move(description), kSeconds, CancellationToken{}, hintTextColor);
    }

    static constexpr float kSeconds = 12;

    /// The button's picture while the description is locked.
    TextureRef videoIcon;
    Color hintTextColor = kDefaultMessageColor;
    Ref<IHintsMediator> hintsMediator;
};

/// Offers the description of the item in the hand.
class ShowHintButtonOnPlayerGrabDrop final : public ShowUIButtonOnPlayerGrabDrop, public DescriptionHint {
public:
    static void Describe(Schema<ShowHintButtonOnPlayerGrabDrop>& schema) {
        schema.Base<ShowUIButtonOnPlayerGrabDrop>()
            .Base<DescriptionHint>()
            .Field("hintItemButtonActiveEventName", &ShowHintButtonOnPlayerGrabDrop::hintItemButtonActiveEventName)
            .Inject(&ShowHintButtonOnPlayerGrabDrop::checkableAssetEventsProvider);
    }

private:
    void OnStart() override {
        ShowUIButtonOnPlayerGrabDrop::OnStart();
        if (!conditions) return;
        for (const auto& condition : *conditions)
            condition->OnConditionsDirtyEvent.Add(this, &ShowHintButtonOnPlayerGrabDrop::OnConditionsDirty);
    }

    void OnGrab(const Ref<IGrabbable>&) override { ShowButton(); }
    void OnDrop() override { HideButton(); }
    void OnConditionsDirty() { MetAllConditions() ? ShowButton() : HideButton(); }

    Ref<IItemData> HeldItem() const { return grabber->CurrentItem() ? grabber->CurrentItem()->ItemData() : nullptr; }

    void ShowButton() {
        const Ref<IItemData> item = HeldItem();
        if (!item || !MetAllConditions()) return;
        button.Take(Controls().HintInputView(), this, &ShowHintButtonOnPlayerGrabDrop::ClickView);
        button.Button()->ChangeIcon(Unlocks().GetItem(item).info.dscUnlocked ? icon : videoIcon);
        OnShowView.Raise();
        if (const auto event = ActiveEvent()) event->Achieve(item);
    }

    void HideButton() {
        // While the conditions fail, a button that is up may be somebody else's.
        if (button.Button() || MetAllConditions()) Withdraw(Controls().HintInputView());
        if (const auto event = ActiveEvent()) event->Fail();
    }

    void ClickView() override {
        OnClickView.Raise();
        OnHideView.Raise();
        const Ref<IItemData> item = HeldItem();
        if (!item) return;
        if (!Unlocks().GetItem(item).info.dscUnlocked) Unlocks().UnlockItemDescription(item);
        ShowDescription(*canvasRoot, localizationService->GetLocalizedText(item->Description()));
        Controls().HintInputView()->ChangeIcon(icon);
    }

    /// Null when content names none.
    std::shared_ptr<ICheckableTypedEvent<IAssetData>> ActiveEvent() const {
        if (hintItemButtonActiveEventName.empty()) return nullptr;
        return checkableAssetEventsProvider->GetCheckableEvent(hintItemButtonActiveEventName);
    }

    std::string hintItemButtonActiveEventName;
    Ref<ICheckableAssetEventsProvider> checkableAssetEventsProvider;
};

/// Offers the current hint of the selected object. The hints have conditions of their own, so `conditions` is not
/// asked.
class ShowHintButtonOnSelect final : public ShowUIButtonOnSelect {
public:
    Task<> DoOnSelect(CancellationToken) override {
        if (!hint || !hint->UpdateHint()) return {};
        button.Take(Controls().HintInputView(), this, &ShowHintButtonOnSelect::ClickView);
        RefreshIcon();
        OnShowView.Raise();
        return {};
    }

    Task<> DoOnUnselect(CancellationToken) override {
        Log().Info("UnSelect Hint Interactable {}", GetObject().Name());
        Withdraw(Controls().HintInputView());
        return {};
    }

private:
    void OnStart() override {
        hint = Find<IInteractableHint>();
        hintsManager = GetScene().Find<IHintsManager>();
    }

    void ClickView() override {
        ShowUIButtonOnSelect::ClickView();
        OnHideView.Raise();
        if (!hint->LastHint()) return;
        hint->ShowHint({});
        RefreshIcon();
    }

    void RefreshIcon() const {
        const HintInfo* last = hint->LastHint();
        if (!last) return;
        Controls().HintInputView()->ChangeIcon(last->hasBeenShown ? hintsManager->HintIcon()
                                                                  : hintsManager->VideoIcon());
    }

    Ref<IInteractableHint> hint;
    Ref<IHintsManager> hintsManager;
};

/// Offers a puzzle's description inside a zone. The first time it costs a rewarded video.
class ShowHintButtonOnTriggerEnterConsecuence final : public TriggerEnterConsecuence, public DescriptionHint {
public:
    static void Describe(Schema<ShowHintButtonOnTriggerEnterConsecuence>& schema) {
        schema.Base<ZoneLink>()
            .Base<DescriptionHint>()
            .Required("puzleAsset", &ShowHintButtonOnTriggerEnterConsecuence::puzleAsset)
            .Field("icon", &ShowHintButtonOnTriggerEnterConsecuence::icon)
            .Field("hintPuzleButtonActiveEventName",
                   &ShowHintButtonOnTriggerEnterConsecuence::hintPuzleButtonActiveEventName)
            .Inject(&ShowHintButtonOnTriggerEnterConsecuence::canvasRoot,
                    &ShowHintButtonOnTriggerEnterConsecuence::adsService,
                    &ShowHintButtonOnTriggerEnterConsecuence::localizationService);
    }

    Task<> DOConsecuence(CancellationToken) override {
        button.Take(HintView(), this, &ShowHintButtonOnTriggerEnterConsecuence::ClickView);
        HintView()->ChangeIcon(IsUnlocked() ? icon : videoIcon);
        return {};
    }

    /// The button is shared, so it goes even when this zone does not hold it.
    Task<> DOCancel(CancellationToken) override {
        const Ref<IGameInputView> view = HintView();
        const bool held = button.Button() == view;
        button.Release();
        if (!held) view->Hide(CancellationToken{});
        return {};
    }

private:
    Ref<IGameInputView> HintView() const {
        return canvasRoot->GameInputControllerManager()->GameInputController()->HintInputView();
    }
    bool IsUnlocked() const { return Unlocks().GetPuzle(puzleAsset.Get()).info.dscUnlocked; }

    void ClickView() {
        if (IsUnlocked()) {
            GiveDescription();
        } else if (adsService->RewardedVideoReady()) {
            video.Show(*adsService, "ShowRewarded_PuzleDescription_Button", *this, [this] { GiveDescription(); });
        }
    }

    void GiveDescription() const {
        Unlocks().UnlockPuzleDescription(puzleAsset.Get());
        ShowDescription(*canvasRoot, localizationService->GetLocalizedText(puzleAsset->Description()));
        HintView()->ChangeIcon(icon);
    }

    AssetRef<PuzleDataAsset> puzleAsset;
    TextureRef icon;
    /// Has no effect here: the `AchieveEventTriggerEnterConsecuence` beside this raises that event.
    std::string hintPuzleButtonActiveEventName;
    Ref<ICanvasRoot> canvasRoot;
    Ref<IAdsService> adsService;
    Ref<ILocalizationService> localizationService;
    ContextButtonClaim button;
    RewardedVideoRequest video;
};

}  // namespace

void RegisterHintButtons(TypeRegistry& types) {
    types.Add<ShowHintButtonOnPlayerGrabDrop, ShowHintButtonOnSelect, ShowHintButtonOnTriggerEnterConsecuence>();
}

}  // namespace vorn
