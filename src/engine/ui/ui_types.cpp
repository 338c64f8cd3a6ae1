#include "engine/ui/ui_types.h"

namespace vorn {

void RegisterUiTypes(TypeRegistry&) {}

}  // namespace vorn
