/*
 * Describes the catalogue's fields to the schema, finds the asset by its path and builds the lists
 * of entries that the rest of the game reads.
 */
#include "game/hints/catalogue/hints_data_asset.h"

#include "engine/scene/component.h"

namespace vorn {
namespace {

constexpr std::string_view kCataloguePath = "Assets/Hints/HintsDataAsset";

}  // namespace

void HintData::Describe(Schema<HintData>& schema) {
    schema.Field("eventsToUnlockCheat", &HintData::eventsToUnlockCheat)
        .Field("eventsToUnlockRadar", &HintData::eventsToUnlockRadar);
}

void HintItemData::Describe(Schema<HintItemData>& schema) {
    schema.Base<HintData>().Required("itemData", &HintItemData::itemData);
}

void HintPuzleData::Describe(Schema<HintPuzleData>& schema) {
    schema.Base<HintData>().Required("puzleData", &HintPuzleData::puzleData);
}

void HintsDataAsset::Describe(Schema<HintsDataAsset>& schema) {
    schema.Field("items", &HintsDataAsset::items).Field("puzles", &HintsDataAsset::puzles);
}

// Clearing first lets a repeated call rebuild the lists without duplicates. Both keep the order of
// the content.
void HintsDataAsset::Initialize() {
    itemEntries.clear();
    puzleEntries.clear();
    for (const HintItemData& entry : items) itemEntries.push_back(&entry);
    // Not const, unlike the items, because each puzzle asset has to fill its own lists before they
    // are read.
    for (HintPuzleData& entry : puzles) {
        entry.InitializePuzle();
        puzleEntries.push_back(&entry);
    }
}

void HintsSource::Initialize(World& world) {
    data = world.Assets().Find<HintsDataAsset>(kCataloguePath).Get();
    // `data` stays null here, which `Data` passes on as "no catalogue".
    if (!data) return world.Log().Warning("No se ha encontrado el asset de Hints");
    data->Initialize();
}

}  // namespace vorn
