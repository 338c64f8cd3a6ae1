/*
 * Holds the content of one puzzle and gives it out through `IPuzleData`, whose item and location
 * lists are copies made by `Initialize`.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/core/interfaces/asset_data.h"

namespace vorn {

class PuzleDataAsset final : public Asset, public IPuzleData {
public:
    static void Describe(Schema<PuzleDataAsset>& schema);

    const std::string& Name() const override { return puzleName; }
    const std::string& Description() const override { return puzleDescription; }
    TextureRef Icon() const override { return icon; }
    bool HasCheats() const override { return hasCheats; }
    const std::vector<AssetRef<IItemData>>& Items() const override { return itemList; }
    const std::vector<AssetRef<ISpawnLocationData>>& Locations() const override { return locationList; }
    // Assigns rather than appends, so a second call does not double the lists.
    void Initialize() override {
        itemList = items;
        locationList = locations;
    }

private:
    std::string puzleName;
    std::string puzleDescription;
    TextureRef icon;
    std::vector<AssetRef<ISpawnLocationData>> locations;
    std::vector<AssetRef<IItemData>> items;
    bool hasCheats = false;
    // The accessors return these copies, typed by interface. They are empty before `Initialize`
    // and do not follow later changes to `items` or `locations`.
    std::vector<AssetRef<IItemData>> itemList;
    std::vector<AssetRef<ISpawnLocationData>> locationList;
};

}  // namespace vorn
