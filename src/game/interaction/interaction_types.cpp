/*
 * Gathers the registration of all interaction types behind a single call, passing the same
 * registry to each family in turn.
 */
#include "game/interaction/interaction_types.h"

#include "game/interaction/events/passwords.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/selectable.h"

namespace vorn {

void RegisterInteractionTypes(TypeRegistry& types) {
    // Added directly, since its class is declared in a header and belongs to no family function.
    types.Add<Interactable>();
    RegisterPasswordTypes(types);
    RegisterSelectables(types);
    // From here on the calls follow the order of interaction_families.h, which makes a missing one
    // easy to spot. A family declared there but not called here would not be registered by this
    // function.
    RegisterBulletsContainer(types);
    RegisterCollisionProps(types);
    RegisterConditionEffects(types);
    RegisterConditions(types);
    RegisterContainers(types);
    RegisterDoors(types);
    RegisterDummyAnimationActions(types);
    RegisterEffortInteractables(types);
    RegisterElectrifyEnemyProjectil(types);
    RegisterExplosives(types);
    RegisterGuns(types);
    RegisterHidingPlaceAllower(types);
    RegisterHidingPlaces(types);
    RegisterInHandButtons(types);
    RegisterInteractableMultiple(types);
    RegisterItemRoles(types);
    RegisterMetalDetector(types);
    RegisterOverlayInteractables(types);
    RegisterScriptedAnimations(types);
    RegisterTeleportZones(types);
    RegisterTraps(types);
    RegisterVessels(types);
}

}  // namespace vorn
