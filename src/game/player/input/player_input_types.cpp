/*
 * Registers the control types in one call: the scheme manager, both schemes and the button and key
 * views directly, the axis views and overlays through their own functions.
 */
#include "game/player/input/player_input_types.h"

#include "game/player/input/action_views.h"
#include "game/player/input/axis_views.h"
#include "game/player/input/game_input_controller_manager.h"
#include "game/player/input/overlays.h"
#include "game/player/input/schemes.h"

namespace vorn {

void RegisterPlayerInputTypes(TypeRegistry& types) {
    types.Add<GameInputControllerManager, GameInputControllerMobile, GameInputControllerPC>();
    types.Add<GameInputButtonView, GameInputKeyboardView>();
    RegisterAxisViews(types);
    RegisterInputOverlays(types);
}

}  // namespace vorn
