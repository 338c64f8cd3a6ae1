/*
 * Gathers the registration of all reaction families into one call, handing the same registry to
 * each in turn.
 */
#include "game/reactions/reaction_types.h"

#include "game/reactions/reaction_families.h"

namespace vorn {

// The calls follow the alphabetical order of the family names, which makes a missing one easy to
// spot against the header. Each family is registered once.
void RegisterReactionTypes(TypeRegistry& types) {
    RegisterActionButtons(types);
    RegisterAnimationReactions(types);
    RegisterAppearingItems(types);
    RegisterCodeReactions(types);
    RegisterDoorReactions(types);
    RegisterEventListeners(types);
    RegisterEventRaisers(types);
    RegisterFinalMissionMarks(types);
    RegisterHandReactions(types);
    RegisterHandlingSwitches(types);
    RegisterHintButtons(types);
    RegisterLookReactions(types);
    RegisterMessageReactions(types);
    RegisterMotionReactions(types);
    RegisterSceneSwitches(types);
    RegisterScriptedSequences(types);
    RegisterShowConditions(types);
    RegisterSoundReactions(types);
    RegisterTriggerVolumes(types);
    RegisterVesselReactions(types);
    RegisterZoneChain(types);
}

}  // namespace vorn
