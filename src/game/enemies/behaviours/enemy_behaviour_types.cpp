/*
 * Passes one registry to the registration function of each family listed here, so that the caller
 * needs a single call; a new family has to be added to this list to be covered by it.
 */
#include "game/enemies/behaviours/enemy_behaviour_types.h"

#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/states/core_behaviours.h"

namespace vorn {

void RegisterEnemyBehaviourTypes(TypeRegistry& types) {
    RegisterPatrolBehaviour(types);
    RegisterFollowPlayerBehaviour(types);
    RegisterSearchBehaviours(types);
    RegisterInDrugsBehaviour(types);
    RegisterSleepingRests(types);
    RegisterVornRests(types);
    RegisterNpcBehaviours(types);
    RegisterHits(types);
    RegisterTrapReactions(types);
    RegisterDoorSenses(types);
    RegisterEnemyDoors(types);
    RegisterVoices(types);
    RegisterCues(types);
    RegisterEnemyTriggers(types);
    RegisterEnemyListeners(types);
}

}  // namespace vorn
