#include "game/services/service_types.h"

namespace vorn {

void RegisterServiceTypes(TypeRegistry&) {}

}  // namespace vorn
