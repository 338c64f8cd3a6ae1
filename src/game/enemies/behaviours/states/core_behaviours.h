/*
 * Declares how the patrol, chase and search states enter the type registry.
 */
#pragma once

namespace vorn {

class TypeRegistry;

void RegisterPatrolBehaviour(TypeRegistry& types);
void RegisterFollowPlayerBehaviour(TypeRegistry& types);
void RegisterSearchBehaviours(TypeRegistry& types);

}  // namespace vorn
