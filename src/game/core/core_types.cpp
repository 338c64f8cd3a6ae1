#include "game/core/core_types.h"

#include "game/core/composition/installers.h"
#include "game/core/composition/run_services.h"
#include "game/core/items/item_data_asset.h"
#include "game/core/views/view.h"

namespace vorn {

void RegisterCoreTypes(TypeRegistry& types) {
    RegisterInstallers(types);
    RegisterRunServices(types);
    types.Add<View, GameView>();
    types.Add<ItemDataAsset, SpawnLocationDataAsset>();
}

}  // namespace vorn
