/*
 * Fills the given registry with the story's types, adding three itself and handing the same
 * registry to each family's function in turn.
 */
#include "game/story/story_types.h"

#include "game/story/cutscenes/cutscene_subtitles.h"
#include "game/story/puzzles/item_position_restorer.h"
#include "game/story/puzzles/set_new_conditions_to_interactable.h"
#include "game/story/story_families.h"

namespace vorn {

void RegisterStoryTypes(TypeRegistry& types) {
    // Added directly because the included headers make these classes visible. Others, such as the
    // cart controls, sit in unnamed namespaces and need a function beside them.
    types.Add<CutsceneSubtitles, SetNewConditionsToInteractable, ItemPositionRestorer>();
    RegisterCutscenes(types);
    RegisterCutsceneManager(types);
    RegisterCutsceneReactions(types);
    RegisterSignalReceivers(types);
    RegisterTutorial(types);
    RegisterTutorialSteps(types);
    RegisterInteractablesTutorial(types);
    RegisterCodeWheels(types);
    RegisterCodeDisplays(types);
    RegisterOrderedPresses(types);
    RegisterFirstPuzzles(types);
    RegisterSerialSets(types);
    RegisterLockers(types);
    RegisterTrackCartControls(types);
}

}  // namespace vorn
