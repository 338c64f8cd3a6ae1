/*
 * Declares a registration function for each family of enemy behaviours, so that whoever fills the
 * `TypeRegistry` need not see the component classes, which can stay private to their source files.
 */
#pragma once

namespace vorn {

class TypeRegistry;

void RegisterInDrugsBehaviour(TypeRegistry& types);
void RegisterSleepingRests(TypeRegistry& types);
void RegisterVornRests(TypeRegistry& types);
void RegisterNpcBehaviours(TypeRegistry& types);
void RegisterHits(TypeRegistry& types);
void RegisterTrapReactions(TypeRegistry& types);
void RegisterDoorSenses(TypeRegistry& types);
void RegisterEnemyDoors(TypeRegistry& types);
void RegisterVoices(TypeRegistry& types);
void RegisterCues(TypeRegistry& types);
void RegisterEnemyTriggers(TypeRegistry& types);
void RegisterEnemyListeners(TypeRegistry& types);

}  // namespace vorn
