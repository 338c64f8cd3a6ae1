/*
 * Fills a pool with a run's item instances, lays out at most one of each listed entry at random,
 * and hands out instances by name. `ItemsFacade` drives the start: it fills the pool, has the
 * spawn records prepare their items' places, and then draws a place and a pose for each entry.
 * That order matters, because placing takes an instance from the pool and reads the prepared
 * poses. Later requests look the name up in the level's list first, and then ask the pool.
 */
#include "game/core/items/item_pool.h"

#include <deque>

#include "engine/scene/component.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/scenes.h"
#include "game/core/items/item_spawn_data.h"

namespace vorn {
namespace {

/// The level's list of items.
class IItemSourceService : public virtual Tracked {
public:
    virtual const std::vector<AssetRef<ItemDataAsset>>& Items() const = 0;
};

/// Keeps the instances of a run's items.
class IItemSpawnService : public virtual Tracked {
public:
    virtual void Spawn(const IItemSourceService& source) = 0;
    virtual Ref<SceneObject> GetItem(const IItemData& item, bool active, bool includeActive) = 0;
    virtual Ref<SceneObject> FirstInstance(const std::string& itemName) const = 0;
};

class ItemSourceService final : public Component, public IItemSourceService {
public:
    static void Describe(Schema<ItemSourceService>& schema) { schema.Field("items", &ItemSourceService::items); }

    const std::vector<AssetRef<ItemDataAsset>>& Items() const override { return items; }

private:
    /// In content order. An empty entry is kept, and skipped wherever the list is read.
    std::vector<AssetRef<ItemDataAsset>> items;
};

/// One instance of the pool. Once it has been handed out it stays taken for the rest of the run.
struct GamePlayItem {
    void SetActive(bool active) {
        // Means taken, not switched on: it is set even when `active` is false, so that an instance
        // handed out inactive is not found again as a free one.
        isActive = true;
        if (itemInstance) itemInstance->SetActive(active);
    }

    Ref<SceneObject> itemInstance;
    bool isActive = false;
};

class ItemSpawnService final : public Component, public IItemSpawnService {
public:
    static void Describe(Schema<ItemSpawnService>& schema) { schema.Inject(&ItemSpawnService::factory); }

    // Drops the records of the previous run first. Entries that share a name share one list of
    // instances: amounts of 2 and 3 give that name 5.
    void Spawn(const IItemSourceService& source) override {
        itemInstances.clear();
        SceneObject& holder = GetScene().CreateObject("CurrentItems");
        for (const auto& item : source.Items()) {
            if (!item || !item->ItemTemplate()) continue;
            // Creates the list even for an amount of 0, which is what lets `GetItem` make an
            // instance on demand later.
            auto& instances = itemInstances[item->Name()];
            for (int made = 0; made < item->StartItemAmount(); ++made) {
                instances.emplace_back(InstantiateItem(*item)).itemInstance->SetParent(&holder);
            }
        }
    }

    Ref<SceneObject> GetItem(const IItemData& item, bool active, bool includeActive) override {
        const auto entry = itemInstances.find(item.Name());
        // The item was not listed, or had no template, when the pool was filled, so nothing is
        // made for it.
        if (entry == itemInstances.end()) return {};
        auto& instances = entry->second;
        // With `includeActive` the first instance is chosen even if it is taken, so repeated calls
        // give the same one. Otherwise the first free one is chosen.
        const auto found =
            includeActive ? instances.begin() : std::ranges::find(instances, false, &GamePlayItem::isActive);
        // The pool grows when nothing is free: with an amount of 2 and both taken, a third request
        // makes a third instance and keeps its record. Unlike those from `Spawn`, it is not put
        // under `CurrentItems`.
        GamePlayItem& chosen = found != instances.end() ? *found : instances.emplace_back(InstantiateItem(item));
        chosen.SetActive(active);
        return chosen.itemInstance;
    }

    // Only looks: the record is not marked as taken, so `GetItem` may still hand this instance
    // out.
    Ref<SceneObject> FirstInstance(const std::string& itemName) const override {
        const auto entry = itemInstances.find(itemName);
        if (entry == itemInstances.end() || entry->second.empty()) return {};
        return entry->second.front().itemInstance;
    }

private:
    GamePlayItem InstantiateItem(const IItemData& item) const {
        const Ref<SceneObject> instance = factory->InstantiateTemplate(item.ItemTemplate());
        // Instances wait inactive in the pool; `GamePlayItem::SetActive` sets their state when
        // they are handed out.
        instance->SetActive(false);
        return {instance};
    }

    Ref<IVantorelFactory> factory;
    /// A deque, since an item that wakes may ask for another while its own record is in use.
    std::map<std::string, std::deque<GamePlayItem>> itemInstances;
};

class ItemsFacade final : public Component, public IItemsFacade {
public:
    static void Describe(Schema<ItemsFacade>& schema) {
        schema.Required("itemsSpawnService", &ItemsFacade::itemsSpawnService)
            .Required("itemsSourceService", &ItemsFacade::itemsSourceService)
            .Field("itemsSpawnData", &ItemsFacade::itemsSpawnData);
    }

    void OnStartGame() override {
        // Without the spawn data the pool is not filled either, so later requests for instances
        // come back empty with a warning.
        if (!itemsSpawnData) return Log().Error("No se ha encontrado el ItemSpawnerEditor");
        itemsSpawnService->Spawn(*itemsSourceService);
        // Has to precede the placing, which reads what this sets: the real places instead of the
        // development ones, and a fresh copy of their poses.
        for (ItemSpawnLocation& record : itemsSpawnData->Items()) record.GameInitialize();
        for (const auto& item : itemsSourceService->Items()) {
            if (item) PlaceAtRandom(*item);
        }
    }

    Ref<IItemData> GetItem(const std::string& itemName) const override {
        const auto& items = itemsSourceService->Items();
        const auto found =
            std::ranges::find_if(items, [&](const auto& item) { return item && item->Name() == itemName; });
        return found == items.end() ? nullptr : found->Get();
    }

    Ref<SceneObject> GetGameplayItem(const std::string& itemName, bool activated, bool includeActive) override {
        const Ref<IItemData> item = GetItem(itemName);
        const Ref<SceneObject> instance = item ? itemsSpawnService->GetItem(*item, activated, includeActive) : nullptr;
        if (!instance) Log().Warning("The item pool has no \"{}\"", itemName);
        return instance;
    }

    Ref<SceneObject> FindGameplayItem(const std::string& itemName) const override {
        return itemsSpawnService->FirstInstance(itemName);
    }

private:
    // Places one instance whatever the amount: of 3, one is laid out and two stay free. The place
    // is drawn first and the pose second, so with even draws and two places of 1 and 4 poses, the
    // single pose has a chance of 1/2 and each of the others 1/8.
    void PlaceAtRandom(IItemData& item) {
        const auto& places = item.Locations();
        if (item.StartItemAmount() == 0 || places.empty()) return;
        const auto& positions = places[GetRandom().Index(places.size())].ItemPositions();
        if (positions.empty()) return Log().Warning("A place of the item \"{}\" has no positions", item.Name());
        SpawnItemForGameplay(item, positions[GetRandom().Index(positions.size())]);
    }

    void SpawnItemForGameplay(const IItemData& item, const ItemSpawnPositionData& pose) {
        // Asks for a free instance, so one that is already in use is not moved. It is activated
        // here, before it gets its parent and pose.
        const Ref<SceneObject> instance = GetGameplayItem(item.Name(), true, false);
        if (!instance) return;
        // The parent comes before the pose, which is local to it. If no holder resolves, the
        // instance keeps the parent it has, and the pose is applied relative to that.
        if (const Ref<SceneObject> holder = pose.guid.Resolve(GetWorld())) instance->SetParent(holder.Get());
        instance->GetTransform().SetLocalPosition(pose.position);
        instance->GetTransform().SetLocalEuler(pose.rotation);
    }

    Ref<IItemSpawnService> itemsSpawnService;
    Ref<IItemSourceService> itemsSourceService;
    AssetRef<ItemSpawnDataAsset> itemsSpawnData;
};

}  // namespace

void RegisterItemPool(TypeRegistry& types) { types.Add<ItemSourceService, ItemSpawnService, ItemsFacade>(); }

}  // namespace vorn
