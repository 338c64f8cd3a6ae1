#include "game/enemies/behaviours/enemy_behaviour_types.h"

#include "game/enemies/behaviours/states/core_behaviours.h"

namespace vorn {

void RegisterEnemyBehaviourTypes(TypeRegistry& types) {
    RegisterPatrolBehaviour(types);
    RegisterFollowPlayerBehaviour(types);
    RegisterSearchBehaviours(types);
}

}  // namespace vorn
