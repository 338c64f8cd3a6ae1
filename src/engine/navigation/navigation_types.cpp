#include "engine/navigation/navigation_types.h"

namespace vorn {

void RegisterNavigationTypes(TypeRegistry&) {}

}  // namespace vorn
