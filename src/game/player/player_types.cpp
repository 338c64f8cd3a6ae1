#include "game/player/player_types.h"

namespace vorn {

void RegisterPlayerTypes(TypeRegistry&) {}

}  // namespace vorn
