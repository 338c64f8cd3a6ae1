#include "game/hints/hint_types.h"

#include "game/hints/catalogue/puzle_data_asset.h"

namespace vorn {

void RegisterHintTypes(TypeRegistry& types) { types.Add<PuzleDataAsset>(); }

}  // namespace vorn
