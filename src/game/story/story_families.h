/*
 * Declares the functions that register the story's families of types, so that a caller can add
 * them all without seeing the classes.
 */
#pragma once

namespace vorn {

// A forward declaration is enough, since the registry is only passed by reference here.
class TypeRegistry;

void RegisterCutscenes(TypeRegistry& types);
void RegisterCutsceneManager(TypeRegistry& types);
void RegisterCutsceneReactions(TypeRegistry& types);
void RegisterSignalReceivers(TypeRegistry& types);
void RegisterTutorial(TypeRegistry& types);
void RegisterTutorialSteps(TypeRegistry& types);
void RegisterInteractablesTutorial(TypeRegistry& types);
void RegisterCodeWheels(TypeRegistry& types);
void RegisterCodeDisplays(TypeRegistry& types);
void RegisterOrderedPresses(TypeRegistry& types);
void RegisterFirstPuzzles(TypeRegistry& types);
void RegisterSerialSets(TypeRegistry& types);
void RegisterLockers(TypeRegistry& types);
void RegisterTrackCartControls(TypeRegistry& types);

}  // namespace vorn
