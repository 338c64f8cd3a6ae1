#pragma once

#include "engine/scene/world.h"

namespace vorn {

/// Adds a content list of objects with only the components that can be seen, so that nothing of the game runs or needs
/// to be there. Throws a `ContentError` on faults.
std::vector<SceneObject*> AddScenery(World& world, const Node& objects);

}  // namespace vorn
