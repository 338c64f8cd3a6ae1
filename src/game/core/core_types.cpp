#include "game/core/core_types.h"

namespace vorn {

void RegisterCoreTypes(TypeRegistry&) {}

}  // namespace vorn
