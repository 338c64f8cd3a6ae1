/*
 * Declares the functions that add this folder's component families to a type registry, so that one
 * caller can register them all without seeing the component classes.
 */
#pragma once

namespace vorn {

class TypeRegistry;

/// One for each family of components in this folder.
void RegisterBulletsContainer(TypeRegistry& types);
void RegisterCollisionProps(TypeRegistry& types);
void RegisterConditionEffects(TypeRegistry& types);
void RegisterConditions(TypeRegistry& types);
void RegisterContainers(TypeRegistry& types);
void RegisterDoors(TypeRegistry& types);
void RegisterDummyAnimationActions(TypeRegistry& types);
void RegisterEffortInteractables(TypeRegistry& types);
void RegisterElectrifyEnemyProjectil(TypeRegistry& types);
void RegisterExplosives(TypeRegistry& types);
void RegisterGuns(TypeRegistry& types);
// Separate from the function below because its component sits in an unnamed namespace of another
// source file, and only code in that file can name it. The same holds for any component hidden
// that way.
void RegisterHidingPlaceAllower(TypeRegistry& types);
void RegisterHidingPlaces(TypeRegistry& types);
void RegisterInHandButtons(TypeRegistry& types);
void RegisterInteractableMultiple(TypeRegistry& types);
void RegisterItemRoles(TypeRegistry& types);
void RegisterMetalDetector(TypeRegistry& types);
void RegisterOverlayInteractables(TypeRegistry& types);
void RegisterScriptedAnimations(TypeRegistry& types);
void RegisterTeleportZones(TypeRegistry& types);
void RegisterTraps(TypeRegistry& types);
void RegisterVessels(TypeRegistry& types);

}  // namespace vorn
