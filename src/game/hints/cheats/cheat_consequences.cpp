/*
 * Carries out the side effects that a cheat has on the world, one small component for each kind.
 * They share the single call `DoOnCheat`, so whatever triggers a cheat need not know which effects
 * it has. What an effect acts on comes from content through the schema, and the game's services
 * are injected. Several effects check the present state first and do nothing when the target is
 * missing, inactive or already as wanted.
 */
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/items/item_data_asset.h"
#include "game/hints/hint_families.h"
#include "game/hints/interfaces/cheats.h"
#include "game/hints/interfaces/object_hints.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/localization.h"

namespace vorn {
namespace {

// The common base: a component that can be found by the `IOnCheat` role. It leaves `DoOnCheat` to
// the concrete kinds.
class OnCheat : public Component, public IOnCheat {};

class EventOnCheat : public OnCheat {
public:
    static void Describe(Schema<EventOnCheat>& schema) {
        schema.Required("eventToAchieveOnCheatName", &EventOnCheat::eventName)
            .Inject(&EventOnCheat::checkableEventsProvider);
    }

protected:
    std::string eventName;
    // Not listed in the schema above, because each kind below lists it under a field name of its
    // own. Content that leaves it out gets true.
    bool justOnce = true;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class AchieveCheckableEventOnCheat final : public EventOnCheat {
public:
    // `Base` brings in the event name and the provider. Without it this type would list only its
    // own field.
    static void Describe(Schema<AchieveCheckableEventOnCheat>& schema) {
        schema.Base<EventOnCheat>().Field("achieveEventJustOnce", &AchieveCheckableEventOnCheat::justOnce);
    }

    void DoOnCheat() override { checkableEventsProvider->Achieve(eventName, justOnce); }
};

class FailCheckableEventOnCheat final : public EventOnCheat {
public:
    static void Describe(Schema<FailCheckableEventOnCheat>& schema) {
        schema.Base<EventOnCheat>().Field("failEventJustOnce", &FailCheckableEventOnCheat::justOnce);
    }

    // The counterpart of achieving: the same name and the same flag, sent to the provider's
    // `Fail`.
    void DoOnCheat() override { checkableEventsProvider->Fail(eventName, justOnce); }
};

class ActiveObjectOnCheat final : public OnCheat {
public:
    static void Describe(Schema<ActiveObjectOnCheat>& schema) {
        schema.Required("objectToActive", &ActiveObjectOnCheat::objectToActive);
    }

    // Switches on the whole object, unlike `EnableInteractableOnCheat`, which enables only the
    // interactable.
    void DoOnCheat() override { objectToActive->SetActive(true); }

private:
    Ref<SceneObject> objectToActive;
};

/// Switches an object off, after taking it out of the player's hand.
void TakeOutOfPlay(SceneObject& object, const Ref<IGrabbable>& item, IItemsGrabber& hand) {
    // An inactive object counts as already out of play, so the hand is not touched either.
    if (!object.IsActive()) return;
    // The drop comes before the switch-off, or the hand would go on carrying an inactive object.
    // Only this very item is dropped: if the player carries something else, it stays in the hand.
    if (item && hand.CarryingItem() && hand.CurrentItem() == item) hand.DropItem();
    object.SetActive(false);
}

class InactiveObjectOnCheat final : public OnCheat {
public:
    static void Describe(Schema<InactiveObjectOnCheat>& schema) {
        schema.Required("objectToInactive", &InactiveObjectOnCheat::objectToInactive)
            .Inject(&InactiveObjectOnCheat::player);
    }

    void DoOnCheat() override {
        // The object need not be grabbable. If it is not, the item is null, the hand is left alone
        // and the object is just switched off.
        TakeOutOfPlay(*objectToInactive, objectToInactive->Find<IGrabbable>(), *player->ItemsGrabber());
    }

private:
    Ref<SceneObject> objectToInactive;
    Ref<IPlayer> player;
};

// Names its target by item asset, not by scene object, so it can remove an item whose instance the
// scene does not hold by reference.
class DeleteGrabbableOnCheat final : public OnCheat {
public:
    static void Describe(Schema<DeleteGrabbableOnCheat>& schema) {
        schema.Required("itemAsset", &DeleteGrabbableOnCheat::itemAsset)
            .Inject(&DeleteGrabbableOnCheat::itemsController, &DeleteGrabbableOnCheat::player);
    }

    void DoOnCheat() override {
        const Ref<SceneObject> instance = itemsController->GetGameplayItem(itemAsset->Name(), true, true);
        const Ref<IGrabbable> item = instance ? instance->Find<IGrabbable>() : nullptr;
        // Without an instance, or with one that cannot be grabbed, nothing happens. What is
        // switched off is the object of the item's own transform, which need not be the instance
        // found above.
        if (item) TakeOutOfPlay(item->ItemTransform()->GetObject(), item, *player->ItemsGrabber());
    }

private:
    AssetRef<ItemDataAsset> itemAsset;
    Ref<IItemsFacade> itemsController;
    Ref<IPlayer> player;
};

/// Acts on an interactable whose object is active.
class InteractableOnCheat : public OnCheat {
public:
    static void Describe(Schema<InteractableOnCheat>& schema) {
        schema.Required("interactable", &InteractableOnCheat::interactable);
    }

    // Final, so that no kind can skip the check for an active object. The kinds differ only in
    // `Apply`.
    void DoOnCheat() final {
        if (interactable->GetObject().IsActive()) Apply(*interactable);
    }

private:
    virtual void Apply(Interactable& target) = 0;

    Ref<Interactable> interactable;
};

// Only the interactable is disabled; its object stays active, so `EnableInteractableOnCheat` can
// still reach it afterwards.
class DisableInteractableOnCheat final : public InteractableOnCheat {
    void Apply(Interactable& target) override { target.SetEnabled(false); }
};

class EnableInteractableOnCheat final : public InteractableOnCheat {
    void Apply(Interactable& target) override { target.SetEnabled(true); }
};

class InteractInteractableOnCheat final : public InteractableOnCheat {
    void Apply(Interactable& target) override {
        // A disabled interactable is left alone. To use one that starts out disabled, an enabling
        // consequence has to run before this one.
        if (target.Enabled()) target.InteractWithoutCondition({});
    }
};

/// The door's conditions count, so whatever unlocks it goes before this.
class OpenDoorOnCheat final : public OnCheat {
public:
    static void Describe(Schema<OpenDoorOnCheat>& schema) {
        schema.Required("doorObject", &OpenDoorOnCheat::doorObject);
    }

    void DoOnCheat() override {
        // The door and the interactable are two roles looked up on the same object, and both are
        // needed: one tells whether it is open, the other opens it.
        const auto door = doorObject->Find<IOpenClose>();
        const auto interactable = doorObject->Find<IInteractable>();
        // A door that is already open gets no interaction, so a repeated cheat does not act on it
        // again.
        if (door && interactable && !door->IsOpen()) interactable->Interact({});
    }

private:
    Ref<SceneObject> doorObject;
};

/// A component of the instance that an item's cheat hands over. The instance stays active or inactive as it is.
template <class Role>
Ref<Role> OnFirstInstance(IItemsFacade& pool, const IItemData& item) {
    Ref<SceneObject> instance = pool.FindGameplayItem(item.Name());
    // Asked only when the first lookup finds nothing, so an instance that already exists is
    // preferred. The result is null if there is no instance or if it lacks the role, and callers
    // have to check.
    if (!instance) instance = pool.GetGameplayItem(item.Name(), false, true);
    return instance ? instance->Find<Role>() : nullptr;
}

class FillOnCheat final : public OnCheat {
public:
    static void Describe(Schema<FillOnCheat>& schema) {
        schema.Required("fillableAsset", &FillOnCheat::fillableAsset)
            .Required("fillEventName", &FillOnCheat::fillEventName)
            .Inject(&FillOnCheat::itemsFacade);
    }

    // Fills the item that the player may already have, not a new one, since the existing instance
    // is looked up first. Without a fillable instance the cheat goes on with no effect here.
    void DoOnCheat() override {
        if (const auto fillable = OnFirstInstance<IFillable>(*itemsFacade, *fillableAsset))
            fillable->Fill(fillEventName);
    }

private:
    AssetRef<ItemDataAsset> fillableAsset;
    std::string fillEventName;
    Ref<IItemsFacade> itemsFacade;
};

class RechargeWeaponOnCheat final : public OnCheat {
public:
    static void Describe(Schema<RechargeWeaponOnCheat>& schema) {
        schema.Required("weaponDataAsset", &RechargeWeaponOnCheat::weaponDataAsset)
            .Field("bulletTemplate", &RechargeWeaponOnCheat::bulletTemplate)
            .Inject(&RechargeWeaponOnCheat::itemsFacade);
    }

    void DoOnCheat() override {
        const auto weapon = OnFirstInstance<IShootable>(*itemsFacade, *weaponDataAsset);
        // The count is the same for every weapon and is not set in content. The bullet template is
        // optional in the schema, so it may be passed on unset.
        if (weapon) weapon->Recharge(bulletTemplate, kBullets);
    }

private:
    static constexpr int kBullets = 3;

    AssetRef<ItemDataAsset> weaponDataAsset;
    TemplateRef bulletTemplate;
    Ref<IItemsFacade> itemsFacade;
};

/// Notes the text of the item cheat beside it in the diary.
class AddHintOnCheat final : public OnCheat {
public:
    static void Describe(Schema<AddHintOnCheat>& schema) {
        schema.Inject(&AddHintOnCheat::hintsManager, &AddHintOnCheat::localizationService);
    }

    void DoOnCheat() override {
        // The cheat item has to sit on the same object as this component. Its text is a
        // localization key, so the diary gets both the key and the text in the current language.
        const std::string& key = GetObject().Require<ICheatItem>().TextToDisplay();
        hintsManager->OnShowHint(key, localizationService->GetLocalizedText(key));
    }

private:
    Ref<IHintsManager> hintsManager;
    Ref<ILocalizationService> localizationService;
};

/// Sets the colour outright, as filling does, so that a repeated cheat changes nothing more.
class AddColorToMaterialOnCheat final : public OnCheat {
public:
    static void Describe(Schema<AddColorToMaterialOnCheat>& schema) {
        schema.Required("addColorRenderer", &AddColorToMaterialOnCheat::addColorRenderer)
            .Required("addColor", &AddColorToMaterialOnCheat::addColor);
    }

    void DoOnCheat() override { addColorRenderer->SetColor(addColor); }

private:
    Ref<Renderer> addColorRenderer;
    Color addColor;
};

}  // namespace

// The abstract bases are left out. A new consequence has to be added here before content can use
// it.
void RegisterCheatConsequences(TypeRegistry& types) {
    types.Add<AchieveCheckableEventOnCheat, FailCheckableEventOnCheat>();
    types.Add<ActiveObjectOnCheat, InactiveObjectOnCheat, DeleteGrabbableOnCheat>();
    types.Add<DisableInteractableOnCheat, EnableInteractableOnCheat, InteractInteractableOnCheat, OpenDoorOnCheat>();
    types.Add<FillOnCheat, RechargeWeaponOnCheat, AddHintOnCheat, AddColorToMaterialOnCheat>();
}

}  // namespace vorn
