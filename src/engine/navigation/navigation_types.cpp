/*
 * Adds the navigation components and their settings asset to the type registry in one call.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"

namespace vorn {

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<NavAgent, NavObstacle, NavLink, NavigationSettings>(); }

}  // namespace vorn
