#pragma once

namespace vorn {

class TypeRegistry;

/// One for each family of components in this folder.
void RegisterCollisionProps(TypeRegistry& types);
void RegisterContainers(TypeRegistry& types);
void RegisterDoors(TypeRegistry& types);
void RegisterItemRoles(TypeRegistry& types);
void RegisterTeleportZones(TypeRegistry& types);
void RegisterTraps(TypeRegistry& types);
void RegisterVessels(TypeRegistry& types);

}  // namespace vorn
