#include "game/enemies/behaviours/enemy_behaviour_types.h"

namespace vorn {

void RegisterEnemyBehaviourTypes(TypeRegistry&) {}

}  // namespace vorn
