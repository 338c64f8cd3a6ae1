#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Marks an enemy that is taken out of the level while a cutscene plays.
class DisableOnCutscenes final : public Component {};

/// Marks an enemy whose sight of the player starts a chase, with its music.
class PlayChaseMusicAbility final : public Component {};

}  // namespace vorn
