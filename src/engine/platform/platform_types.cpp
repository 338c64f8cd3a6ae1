/*
 * Hands the type registry the review component and the video player, in that order.
 */
#include "engine/platform/platform_types.h"

#include "engine/platform/review_store.h"
#include "engine/platform/video_player.h"

namespace vorn {

void RegisterPlatformTypes(TypeRegistry& types) {
    RegisterReviewTypes(types);
    types.Add<VideoPlayer>();
}

}  // namespace vorn
