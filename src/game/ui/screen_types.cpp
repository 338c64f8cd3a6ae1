#include "game/ui/screen_types.h"

namespace vorn {

void RegisterScreenTypes(TypeRegistry&) {}

}  // namespace vorn
