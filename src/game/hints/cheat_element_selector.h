#pragma once

#include "engine/scene/component.h"
#include "game/hints/interfaces/cheats.h"

namespace vorn {

/// The base of puzzles whose solution is chosen anew in each run, and which tell the cheats what it is.
class CheatElementSelector : public Component, public virtual ICheatElementSelector {};

}  // namespace vorn
