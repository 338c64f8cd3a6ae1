#pragma once

namespace vorn {

class TypeRegistry;

void RegisterEnemiesStarters(TypeRegistry& types);
void RegisterSight(TypeRegistry& types);
void RegisterDeaths(TypeRegistry& types);
void RegisterRagdolls(TypeRegistry& types);
void RegisterZoneServices(TypeRegistry& types);
void RegisterZoneDetectors(TypeRegistry& types);
void RegisterLocationChanges(TypeRegistry& types);

}  // namespace vorn
