/*
 * Fills the registry with the enemy types, first the ones whose headers are included here, then
 * the groups that register themselves.
 */
#include "game/enemies/ai/enemy_ai_types.h"

#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/enemy_markers.h"
#include "game/enemies/ai/zones/enemy_player_on_my_zone_behaviour.h"
#include "game/enemies/ai/zones/zone_connector.h"

namespace vorn {

void RegisterEnemyAiTypes(TypeRegistry& types) {
    types.Add<DisableOnCutscenes, PlayChaseMusicAbility>();
    types.Add<ZoneWaypointData, HidingPlaceZoneWaypointData, ZoneTrigger, EscapeZoneTrigger, EnterZoneTrigger,
              ZoneConnector, EnemyPlayerOnMyZoneBehaviour>();
    // Each function declared in enemy_ai_families.h is called once here. A new group needs both a
    // declaration there and a call in this list, or this function leaves its types out.
    RegisterEnemiesStarters(types);
    RegisterSight(types);
    RegisterControllers(types);
    RegisterEnemyData(types);
    RegisterHearingAndCatching(types);
    RegisterWalker(types);
    RegisterIdlers(types);
    RegisterLaddersAndCrawls(types);
    RegisterAnimationDrivers(types);
    RegisterDeaths(types);
    RegisterRagdolls(types);
    RegisterZoneServices(types);
    RegisterZoneDetectors(types);
    RegisterLocationChanges(types);
}

}  // namespace vorn
