#include "game/enemies/ai/enemy_ai_types.h"

#include "game/enemies/ai/enemy_markers.h"
#include "game/enemies/ai/zones/zone_waypoint_data.h"

namespace vorn {

void RegisterEnemyAiTypes(TypeRegistry& types) {
    types.Add<DisableOnCutscenes, PlayChaseMusicAbility, ZoneWaypointData, HidingPlaceZoneWaypointData>();
}

}  // namespace vorn
