/*
 * Registers the types of the engine's parts by passing one registry to each part's own function in
 * turn. A new part needs its include and its call here, or this function leaves its types out.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/localization/localization.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics_types.h"
#include "engine/platform/platform_types.h"
#include "engine/render/render_types.h"
#include "engine/timeline/timeline_types.h"
#include "engine/ui/ui_types.h"

namespace vorn {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterLocalizationTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
    RegisterTimelineTypes(types);
    RegisterPlatformTypes(types);
}

}  // namespace vorn
