#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/core/items/item_data_asset.h"

namespace vorn {

/// Marks furniture that can hold items. Its object needs an `id`, by which position records name it.
class ItemSpawnHolderInfo final : public Component {};

/// Marks a copy of an item that a designer has laid out. One that was saved with a scene takes no part in play.
class ItemEditorInfo final : public Component {
public:
    static void Describe(Schema<ItemEditorInfo>& schema);

    const std::string& LocationName() const { return locationName; }
    const std::string& ItemName() const { return itemName; }

    void Initialize(std::string locName, std::string iName);
    /// Both are local.
    void SetPositionAndRotation(Vec3 position, Vec3 rotation);
    void ParentInNearHolder();
    void RestoreParent() { GetObject().SetParent(nullptr); }

private:
    void OnLoaded(Reader&, const Node&) override { leftInScene = true; }
    void OnCreated() override;

    std::string locationName;
    std::string itemName;
    bool leftInScene = false;
};

/// Records where one item may lie: it lays out a copy at each position of a place, and reads the copies back once a
/// designer has moved them. The game itself calls only `GameInitialize`.
class ItemSpawnLocation {
public:
    ItemSpawnLocation() = default;
    explicit ItemSpawnLocation(World& world) : world(&world) {}

    static void Describe(Schema<ItemSpawnLocation>& schema);
    static void Read(Reader& reader, const Node& node, ItemSpawnLocation& record);

    Ref<IItemData> ItemData() const { return itemAsset; }
    bool Selected() const { return selected; }
    void OnClick() { selected = !selected; }

    /// A run always uses the item's real places.
    void GameInitialize();
    void AssetInitialization(const AssetRef<ItemDataAsset>& asset);
    /// Adds an empty place.
    void AddItem() { itemAsset->AddLocation(); }

    bool LocationExists(const std::string& locationName) const { return FindPlace(locationName) != nullptr; }
    /// Null when the item does not appear there.
    ItemSpawnLocationData* GetLocationData(const ISpawnLocationData& location) const;
    /// Whether the place is laid out.
    bool ItemAvailableInEditor(const std::string& locationName) const { return editorInstances.contains(locationName); }

    /// False for an unknown place, and for one that is laid out already.
    bool Spawn(const std::string& locationName);
    void SpawnAll();
    /// One more copy for a place that is laid out; nothing for any other.
    Ref<SceneObject> SpawnNew(const std::string& locationName);

    /// Makes the copies the place's positions, and removes them. With `saveClones` these are all the item's copies in
    /// the scene, wherever they came from.
    void Clear(const std::string& locationName, bool saveClones);
    void ClearAll();
    /// Removes the copies without saving them.
    void Cancel(const std::string& locationName);

private:
    using Copies = std::vector<Ref<SceneObject>>;

    ItemSpawnLocationData* FindPlace(const std::string& locationName) const;
    SceneObject& GetNewItem(const std::string& locationName, const ItemSpawnPositionData& pose, SceneObject* parent);
    SceneObject* DefaultHolder() const;
    Copies CopiesInScene() const;

    World* world = nullptr;
    AssetRef<ItemDataAsset> itemAsset;
    bool selected = false;
    std::map<std::string, Copies> editorInstances;
};

/// The items whose places are recorded.
class ItemSpawnDataAsset final : public Asset {
public:
    static void Describe(Schema<ItemSpawnDataAsset>& schema);

    std::vector<ItemSpawnLocation>& Items() { return items; }
    ItemSpawnLocation& AddItem() { return items.emplace_back(*world); }
    /// Takes an entry of `Items` itself; any other record is ignored.
    void RemoveItem(const ItemSpawnLocation& item);

private:
    void OnLoaded(Reader& reader, const Node&) override { world = &reader.GetWorld(); }

    std::vector<ItemSpawnLocation> items;
    World* world = nullptr;
};

}  // namespace vorn
