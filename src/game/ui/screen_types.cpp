#include "game/ui/screen_types.h"

#include "game/ui/hud/item_info_view.h"

namespace vorn {

void RegisterScreenTypes(TypeRegistry& types) { types.Add<ItemInfoView>(); }

}  // namespace vorn
