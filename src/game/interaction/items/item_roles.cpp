/*
 * Gives scene objects the parts they can play as items: being used up, being built from parts, and
 * being the source of an item that appears. Consumable runs its reactions and then switches off
 * its object's interaction. Crafteable listens to the events of its parts and passes the look of
 * the most finished one to the Grabbable beside it, which uses it at the next grab. The two
 * sources answer the same request, one through the items facade and one with a fixed object.
 */
#include "engine/animation/animator.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/items/item_data_asset.h"
#include "game/interaction/component_bases.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/items/grabbable.h"

namespace vorn {

namespace {

class Consumable final : public Component, public IConsumable {
public:
    bool Consumed() const override { return consumed; }
    // Sets the flag alone: no event, no reactions, and the interactable stays as it is. After
    // setting it to true, Consume does nothing.
    void SetConsumed(bool value) override { consumed = value; }

    void Consume(bool deleteObject) override {
        if (consumed) return;
        // Set before the listeners run, so that one of them calling Consume again returns at once.
        consumed = true;
        OnConsume.Raise();
        GetObject().ForEach<IOnConsume>([](IOnConsume& reaction) { reaction.DoOnConsume(); });
        // Applies even when the object stays visible, so a used item can no longer be interacted
        // with.
        if (const auto interactable = Find<IInteractable>()) interactable->SetEnabled(false);
        // Despite the parameter's name, the object is only deactivated.
        if (deleteObject) GetObject().SetActive(false);
    }

private:
    bool consumed = false;
};

/// Shows each of its parts while that part's event is achieved, and is held as its most finished part asks.
class Crafteable final : public Component, public ICrafteable {
public:
    struct CraftItem {
        static void Describe(Schema<CraftItem>& schema) {
            schema.Required("craftedEventName", &CraftItem::craftedEventName)
                .Required("itemReference", &CraftItem::itemReference)
                .Field("animator", &CraftItem::animator)
                .Field("grabTransform", &CraftItem::grabTransform)
                .Field("priority", &CraftItem::priority);
        }

        std::string craftedEventName;
        Ref<SceneObject> itemReference;
        AssetRef<AnimatorOverrides> animator;
        Ref<Transform> grabTransform;
        /// Lower is more finished.
        int priority = 0;
    };

    static void Describe(Schema<Crafteable>& schema) {
        schema.Field("craftItems", &Crafteable::craftItems).Inject(&Crafteable::checkableEventsProvider);
    }

    // Only announces the crafting; which parts are shown is decided in OnCraftItem.
    void Craft() override {
        OnCraft.Raise();
        GetObject().ForEach<IOnCraft>([](IOnCraft& reaction) { reaction.DoOnCraft(); });
    }

    // Goes through all parts at every change, so a failed event hides its part again and the
    // choice falls back to the best one left. With priorities 2 and 0 both built, the part with 0
    // is chosen; once that one fails, the part with 2 is.
    void OnCraftItem() override {
        const CraftItem* chosen = nullptr;
        for (const CraftItem& part : craftItems) {
            const bool built = checkableEventsProvider->IsAchieved(part.craftedEventName);
            part.itemReference->SetActive(built);
            // The strict comparison lets the earlier part in the list win a tie.
            if (built && (!chosen || part.priority < chosen->priority)) chosen = &part;
        }
        const auto grabbable = Find<Grabbable>();
        // With nothing built, the Grabbable keeps the animator and grab transform it had last.
        if (!chosen || !grabbable) return;
        // Both values are overwritten even where the chosen part leaves them out.
        grabbable->SetItemAnimator(chosen->animator);
        grabbable->SetOffsetOnGrab(chosen->grabTransform);
    }

private:
    // Connecting calls nothing by itself: parts take their state from OnCraftItem, at the next
    // change of any of these events or when it is called directly.
    void OnStart() override {
        for (const CraftItem& part : craftItems) {
            checkableEventsProvider->OnAchieve(part.craftedEventName).Add(this, &Crafteable::OnCraftItem);
            checkableEventsProvider->OnFail(part.craftedEventName).Add(this, &Crafteable::OnCraftItem);
        }
    }

    std::vector<CraftItem> craftItems;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

/// Takes the item from the pool.
class AppearItemAssetSource final : public AppearItemSource {
public:
    static void Describe(Schema<AppearItemAssetSource>& schema) {
        schema.Required("appearItemAsset", &AppearItemAssetSource::appearItemAsset)
            .Field("alreadyInScene", &AppearItemAssetSource::alreadyInScene)
            .Inject(&AppearItemAssetSource::itemsFacade);
    }

    Ref<SceneObject> GetItem() override {
        // One field fills both flags, so content cannot set them apart. The asset is dereferenced
        // without a check because Describe requires it.
        return itemsFacade->GetGameplayItem(appearItemAsset->Name(), alreadyInScene, alreadyInScene);
    }

private:
    AssetRef<ItemDataAsset> appearItemAsset;
    bool alreadyInScene = false;
    Ref<IItemsFacade> itemsFacade;
};

/// Names an object of the level.
class AppearItemSceneSource final : public AppearItemSource {
public:
    static void Describe(Schema<AppearItemSceneSource>& schema) {
        schema.Required("appearItem", &AppearItemSceneSource::appearItem);
    }

    Ref<SceneObject> GetItem() override { return appearItem; }

private:
    Ref<SceneObject> appearItem;
};

}  // namespace

void RegisterItemRoles(TypeRegistry& types) {
    types.Add<Grabbable, Consumable, Crafteable, AppearItemAssetSource, AppearItemSceneSource>();
}

}  // namespace vorn
