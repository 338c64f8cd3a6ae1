#pragma once

#include "engine/async/ref.h"

namespace vorn {

class Collider;
class IAI;
class IPlayer;

/// The player that the collider is a part of, be it his body, a bone or the item in his hand.
Ref<IPlayer> PlayerOf(const Collider& collider);

/// Whether the collider is the capsule that the player walks with: the test for "the player has entered".
bool IsPlayerBody(const Collider& collider);

/// The enemy whose own object carries the collider. Its bones do not count.
Ref<IAI> EnemyOf(const Collider& collider);

}  // namespace vorn
