#include "engine/platform/platform_types.h"

namespace vorn {

void RegisterPlatformTypes(TypeRegistry&) {}

}  // namespace vorn
