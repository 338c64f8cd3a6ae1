#include "engine/animation/animation_types.h"

#include "engine/tween/tween_player.h"

namespace vorn {

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<TweenPlayer>(); }

}  // namespace vorn
