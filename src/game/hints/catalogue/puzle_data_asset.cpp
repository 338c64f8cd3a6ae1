/*
 * Describes a puzzle's fields to the schema; only the name is required, so a puzzle may lack an
 * icon, locations, items or cheats.
 */
#include "game/hints/catalogue/puzle_data_asset.h"

namespace vorn {

void PuzleDataAsset::Describe(Schema<PuzleDataAsset>& schema) {
    schema.Required("puzleName", &PuzleDataAsset::puzleName)
        .Field("puzleDescription", &PuzleDataAsset::puzleDescription)
        .Field("icon", &PuzleDataAsset::icon)
        .Field("locations", &PuzleDataAsset::locations)
        .Field("items", &PuzleDataAsset::items)
        .Field("hasCheats", &PuzleDataAsset::hasCheats);
}

}  // namespace vorn
