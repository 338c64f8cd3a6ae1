#include "game/player/input/player_input_types.h"

namespace vorn {

void RegisterPlayerInputTypes(TypeRegistry&) {}

}  // namespace vorn
