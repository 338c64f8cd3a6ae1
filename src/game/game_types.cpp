/*
 * Hands one registry to the registration function of each area in turn, the engine first and the
 * screens last, so that a single call covers them all. The areas share nothing here but that
 * registry. An area with a registration function of its own needs a call in this list.
 */
#include "game/game_types.h"

#include "engine/engine_types.h"
#include "game/core/core_types.h"
#include "game/enemies/ai/enemy_ai_types.h"
#include "game/enemies/behaviours/enemy_behaviour_types.h"
#include "game/hints/hint_types.h"
#include "game/interaction/interaction_types.h"
#include "game/player/input/player_input_types.h"
#include "game/player/player_types.h"
#include "game/reactions/reaction_types.h"
#include "game/services/service_types.h"
#include "game/story/story_types.h"
#include "game/ui/screen_types.h"

namespace vorn {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterCoreTypes(types);
    RegisterServiceTypes(types);
    RegisterInteractionTypes(types);
    RegisterPlayerTypes(types);
    RegisterPlayerInputTypes(types);
    RegisterEnemyAiTypes(types);
    RegisterEnemyBehaviourTypes(types);
    RegisterReactionTypes(types);
    RegisterStoryTypes(types);
    RegisterHintTypes(types);
    RegisterScreenTypes(types);
}

}  // namespace vorn
