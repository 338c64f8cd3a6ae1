/*
 * Resolves a physics collider to the player above it in the hierarchy or the enemy on its own
 * object; an empty Ref means no match.
 */
#include "game/core/recognition.h"

#include "engine/physics/character_controller.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/player/interfaces/player.h"

namespace vorn {

Ref<IPlayer> PlayerOf(const Collider& collider) { return collider.GetObject().FindInParents<IPlayer>(); }

bool IsPlayerBody(const Collider& collider) { return collider.Find<CharacterController>() && PlayerOf(collider); }

Ref<IAI> EnemyOf(const Collider& collider) { return collider.Find<IAI>(); }

}  // namespace vorn
