/*
 * Binds the assets' fields to their content names and edits an item's places, touching only the
 * list that `devMode` currently selects.
 */
#include "game/core/items/item_data_asset.h"

namespace vorn {

void SpawnLocationDataAsset::Describe(Schema<SpawnLocationDataAsset>& schema) {
    schema.Required("locationName", &SpawnLocationDataAsset::locationName).Field("icon", &SpawnLocationDataAsset::icon);
}

void ItemSpawnPositionData::Describe(Schema<ItemSpawnPositionData>& schema) {
    schema.Field("position", &ItemSpawnPositionData::position)
        .Field("rotation", &ItemSpawnPositionData::rotation)
        .Field("guid", &ItemSpawnPositionData::guid);
}

void ItemSpawnLocationData::Describe(Schema<ItemSpawnLocationData>& schema) {
    schema.Field("locationAsset", &ItemSpawnLocationData::locationAsset)
        .Field("positions", &ItemSpawnLocationData::positions);
}

void ItemDataAsset::Describe(Schema<ItemDataAsset>& schema) {
    schema.Required("itemName", &ItemDataAsset::itemName)
        .Field("itemDescription", &ItemDataAsset::itemDescription)
        .Field("itemTemplate", &ItemDataAsset::itemTemplate)
        .Field("startItemAmount", &ItemDataAsset::startItemAmount)
        .Field("icon", &ItemDataAsset::icon)
        .Field("locations", &ItemDataAsset::locations)
        .Field("devLocations", &ItemDataAsset::devLocations)
        .Field("devMode", &ItemDataAsset::devMode)
        .Field("hasCheats", &ItemDataAsset::hasCheats);
}

// Empties the current list rather than filling it, so any places recorded there are lost.
void ItemDataAsset::Initialize() {
    log->Info("Initialize Item Asset {}", itemName);
    Locations().clear();
}

// Matches by address: `data` must be an element of the current list, and a copy with equal
// contents removes nothing. The erase shifts the later places down, so pointers and references to
// them, `data` included, must not be used afterwards.
void ItemDataAsset::RemoveLocation(const ItemSpawnLocationData& data) {
    auto& places = Locations();
    const auto found = std::ranges::find_if(places, [&](const auto& place) { return &place == &data; });
    if (found != places.end()) places.erase(found);
}

}  // namespace vorn
