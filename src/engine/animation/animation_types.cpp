/*
 * Registers the animation assets in one call and the components, with the tween player among them,
 * in a second, so that content can name them.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/head_look_at.h"
#include "engine/animation/track_cart.h"
#include "engine/tween/tween_player.h"

namespace vorn {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationPose, AnimationClip, AnimatorGraph, AnimatorOverrides>();
    types.Add<Animator, ClipPlayer, HeadLookAt, TrackCart, TweenPlayer>();
}

}  // namespace vorn
