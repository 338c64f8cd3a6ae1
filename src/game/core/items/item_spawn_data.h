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

/// Where one item may lie, and the tools that lay it out.
class IItemSpawnData {
public:
    virtual ~IItemSpawnData() = default;

    virtual bool Selected() const = 0;
    virtual void OnClick() = 0;
    virtual void GameInitialize() = 0;
    virtual void AssetInitialization(const AssetRef<ItemDataAsset>& asset) = 0;
    virtual void SpawnAll() = 0;
    virtual bool Spawn(const std::string& locationName) = 0;
    virtual void ClearAll() = 0;
    virtual void Clear(const std::string& locationName, bool saveClones) = 0;
    virtual bool LocationExists(const std::string& locationName) const = 0;
    virtual void Cancel(const std::string& locationName) = 0;
    virtual Ref<IItemData> ItemData() const = 0;
    virtual ItemSpawnLocationData* GetLocationData(const ISpawnLocationData& location) const = 0;
};

/// Records where one item may lie: it lays out a copy at each position of a place, and reads the copies back once a
/// designer has moved them. The game itself calls only `GameInitialize`.
class ItemSpawnLocation final : public IItemSpawnData {
public:
    ItemSpawnLocation() = default;
    explicit ItemSpawnLocation(World& world) : world(&world) {}

    static void Describe(Schema<ItemSpawnLocation>& schema);
    static void Read(Reader& reader, const Node& node, ItemSpawnLocation& record);

    Ref<IItemData> ItemData() const override { return itemAsset; }
    bool Selected() const override { return selected; }
    void OnClick() override { selected = !selected; }

    /// A run always uses the item's real places, and its own copy of their poses.
    void GameInitialize() override;
    void AssetInitialization(const AssetRef<ItemDataAsset>& asset) override;
    /// Adds an empty place.
    void AddItem() { itemAsset->AddLocation(); }

    bool LocationExists(const std::string& locationName) const override { return FindPlace(locationName) != nullptr; }
    /// Null when the item does not appear there.
    ItemSpawnLocationData* GetLocationData(const ISpawnLocationData& location) const override;
    /// Whether the place is laid out.
    bool ItemAvailableInEditor(const std::string& locationName) const { return editorInstances.contains(locationName); }

    /// False for an unknown place, and for one that is laid out already.
    bool Spawn(const std::string& locationName) override;
    void SpawnAll() override;
    /// One more copy for a place that is laid out; nothing for any other.
    Ref<SceneObject> SpawnNew(const std::string& locationName);

    /// Makes the copies the place's positions, and removes them. With `saveClones` these are all the item's copies in
    /// the scene, wherever they came from.
    void Clear(const std::string& locationName, bool saveClones) override;
    void ClearAll() override;
    /// Removes the copies without saving them.
    void Cancel(const std::string& locationName) override;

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

/// The list of the items whose places are recorded, as the tools edit it.
class IItemSpawnEditor : public virtual Tracked {
public:
    virtual std::vector<ItemSpawnLocation>& Items() = 0;
    /// Takes an entry of `Items` itself; any other record is ignored.
    virtual void RemoveItem(const ItemSpawnLocation& item) = 0;
    virtual ItemSpawnLocation& AddItem() = 0;
};

/// The items whose places are recorded.
class ItemSpawnDataAsset final : public Asset, public IItemSpawnEditor {
public:
    static void Describe(Schema<ItemSpawnDataAsset>& schema);

    std::vector<ItemSpawnLocation>& Items() override { return items; }
    ItemSpawnLocation& AddItem() override { return items.emplace_back(*world); }
    void RemoveItem(const ItemSpawnLocation& item) override;

private:
    void OnLoaded(Reader& reader, const Node&) override { world = &reader.GetWorld(); }

    std::vector<ItemSpawnLocation> items;
    World* world = nullptr;
};

}  // namespace vorn
