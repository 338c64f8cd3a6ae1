#pragma once

#include "engine/scene/world.h"
#include "game/core/interfaces/asset_data.h"

namespace vorn {

class SpawnLocationDataAsset final : public Asset, public ISpawnLocationData {
public:
    static void Describe(Schema<SpawnLocationDataAsset>& schema);

    const std::string& LocationName() const override { return locationName; }
    TextureRef Icon() const override { return icon; }

private:
    std::string locationName;
    TextureRef icon;
};

/// A pose in which an item may lie.
struct ItemSpawnPositionData {
    static void Describe(Schema<ItemSpawnPositionData>& schema);

    Vec3 position;
    /// Euler angles.
    Vec3 rotation;
    /// The furniture that holds the item, if any. The pose is local to it.
    PersistentRef guid;
};

/// The poses of an item in one place of the level.
struct ItemSpawnLocationData {
    static void Describe(Schema<ItemSpawnLocationData>& schema);

    AssetRef<SpawnLocationDataAsset> locationAsset;
    std::vector<ItemSpawnPositionData> positions;
};

class ItemDataAsset final : public Asset, public IItemData {
public:
    static void Describe(Schema<ItemDataAsset>& schema);

    const std::string& Name() const override { return itemName; }
    const std::string& Description() const override { return itemDescription; }
    TextureRef Icon() const override { return icon; }
    bool HasCheats() const override { return hasCheats; }
    TemplateRef ItemTemplate() const override { return itemTemplate; }
    int StartItemAmount() const override { return startItemAmount; }
    bool DevMode() const override { return devMode; }
    void SetDevMode(bool value) override { devMode = value; }

    std::vector<ItemSpawnLocationData>& Locations() override { return devMode ? devLocations : locations; }
    void Initialize() override;
    void AddLocation() override { Locations().emplace_back(); }
    void RemoveLocation(const ItemSpawnLocationData& data) override;

private:
    void OnLoaded(Reader& reader, const Node&) override { log = &reader.GetWorld().Log(); }

    std::string itemName;
    std::string itemDescription;
    TemplateRef itemTemplate;
    int startItemAmount = 0;
    TextureRef icon;
    std::vector<ItemSpawnLocationData> locations;
    std::vector<ItemSpawnLocationData> devLocations;
    bool devMode = false;
    bool hasCheats = false;

    const Logger* log = nullptr;
};

}  // namespace vorn
