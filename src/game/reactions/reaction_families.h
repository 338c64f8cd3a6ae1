/*
 * Declares the registration functions through which each family of reactions adds its types to the
 * registry. The classes can thus stay in the unnamed namespaces of their source files, and
 * `RegisterReactionTypes` needs only these names. A new family needs a declaration here and a call
 * there.
 */
#pragma once

namespace vorn {

// A forward declaration is enough, because the functions only take the registry by reference.
class TypeRegistry;

/// One for each family of reactions in this folder.
void RegisterActionButtons(TypeRegistry& types);
void RegisterAnimationReactions(TypeRegistry& types);
void RegisterAppearingItems(TypeRegistry& types);
void RegisterCodeReactions(TypeRegistry& types);
void RegisterDoorReactions(TypeRegistry& types);
void RegisterEventListeners(TypeRegistry& types);
void RegisterEventRaisers(TypeRegistry& types);
void RegisterFinalMissionMarks(TypeRegistry& types);
void RegisterHandReactions(TypeRegistry& types);
void RegisterHandlingSwitches(TypeRegistry& types);
void RegisterHintButtons(TypeRegistry& types);
void RegisterLookReactions(TypeRegistry& types);
void RegisterMessageReactions(TypeRegistry& types);
void RegisterMotionReactions(TypeRegistry& types);
void RegisterSceneSwitches(TypeRegistry& types);
void RegisterScriptedSequences(TypeRegistry& types);
void RegisterShowConditions(TypeRegistry& types);
void RegisterSoundReactions(TypeRegistry& types);
void RegisterTriggerVolumes(TypeRegistry& types);
void RegisterVesselReactions(TypeRegistry& types);
void RegisterZoneChain(TypeRegistry& types);

}  // namespace vorn
