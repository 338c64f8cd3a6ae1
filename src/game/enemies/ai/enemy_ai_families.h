/*
 * Declares one registration function for each group of enemy types, so that a caller can register
 * a group without seeing its classes. The registry is passed by reference, which is why a forward
 * declaration is enough.
 */
#pragma once

namespace vorn {

class TypeRegistry;

void RegisterEnemiesStarters(TypeRegistry& types);
void RegisterSight(TypeRegistry& types);
void RegisterControllers(TypeRegistry& types);
void RegisterEnemyData(TypeRegistry& types);
void RegisterHearingAndCatching(TypeRegistry& types);
void RegisterWalker(TypeRegistry& types);
void RegisterIdlers(TypeRegistry& types);
void RegisterLaddersAndCrawls(TypeRegistry& types);
void RegisterAnimationDrivers(TypeRegistry& types);
void RegisterDeaths(TypeRegistry& types);
void RegisterRagdolls(TypeRegistry& types);
void RegisterZoneServices(TypeRegistry& types);
void RegisterZoneDetectors(TypeRegistry& types);
void RegisterLocationChanges(TypeRegistry& types);

}  // namespace vorn
