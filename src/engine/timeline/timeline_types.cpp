/*
 * Hands the four timeline types to the registry in one call.
 */
#include "engine/timeline/timeline_types.h"

#include "engine/timeline/timeline_player.h"

namespace vorn {

void RegisterTimelineTypes(TypeRegistry& types) { types.Add<Timeline, Signal, TimelinePlayer, SignalReceiver>(); }

}  // namespace vorn
