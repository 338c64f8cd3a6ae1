#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// For the few screens that belong to the engine, and so cannot come from content.
namespace vorn {

/// A canvas above all of the game's, which outlives scene loads, with a backdrop that catches every pointer.
SceneObject& CreateModalScreen(World& world, std::string name, Color backdrop);

Image& AddImage(SceneObject& parent, std::string name, const Placement& placement, Color color, float radius = 0);
Label& AddLabel(SceneObject& object, std::string_view text, float fontSize);
SceneObject& AddElement(SceneObject& parent, std::string name, const Placement& placement);

}  // namespace vorn
