#include "engine/timeline/timeline_types.h"

namespace vorn {

void RegisterTimelineTypes(TypeRegistry&) {}

}  // namespace vorn
