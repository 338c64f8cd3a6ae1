/*
 * Puts the core's components and assets into the type registry, in one call for the whole of this
 * part of the game.
 */
#include "game/core/core_types.h"

#include "game/core/composition/installers.h"
#include "game/core/composition/run_services.h"
#include "game/core/design_aids.h"
#include "game/core/easter_eggs_manager.h"
#include "game/core/items/item_pool.h"
#include "game/core/items/item_spawn_data.h"
#include "game/core/noise.h"
#include "game/core/progress/progress_services.h"
#include "game/core/run/horror_game.h"
#include "game/core/run/video_splash_screen.h"
#include "game/core/scripts/scene_scripts.h"
#include "game/core/settings/save_load_service.h"
#include "game/core/views/canvas_root.h"
#include "game/core/views/selectable_view.h"
#include "game/core/views/view.h"

namespace vorn {

// A new core type has to be added here or in one of the functions called from here.
void RegisterCoreTypes(TypeRegistry& types) {
    RegisterInstallers(types);
    RegisterRunServices(types);
    RegisterSaveLoadService(types);
    RegisterNoiseTypes(types);
    RegisterProgressServices(types);

    // Types whose headers are included here are named directly. Those private to their own source
    // file, such as GameModule, can only come in through that file's register function.
    types.Add<HorrorGame, VideoSplashScreen, EasterEggsManager>();

    RegisterCanvasTypes(types);
    types.Add<View, GameView, SelectableView>();

    RegisterItemPool(types);
    types.Add<ItemDataAsset, SpawnLocationDataAsset, ItemSpawnDataAsset, ItemEditorInfo, ItemSpawnHolderInfo>();

    RegisterSelfDestroyingScripts(types);
    RegisterAnimationScripts(types);
    RegisterPhysicsScripts(types);
    RegisterButtonAndEventScripts(types);
    RegisterReplaceables(types);
    RegisterDesignAids(types);
}

}  // namespace vorn
