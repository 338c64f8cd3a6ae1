#include "game/interaction/interaction_types.h"

#include "game/interaction/events/passwords.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/selectable.h"

namespace vorn {

void RegisterInteractionTypes(TypeRegistry& types) {
    types.Add<Interactable>();
    RegisterPasswordTypes(types);
    RegisterSelectables(types);
    RegisterCollisionProps(types);
    RegisterContainers(types);
    RegisterDoors(types);
    RegisterItemRoles(types);
    RegisterTeleportZones(types);
    RegisterTraps(types);
    RegisterVessels(types);
}

}  // namespace vorn
