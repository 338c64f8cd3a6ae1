#include "game/hints/hint_types.h"

namespace vorn {

void RegisterHintTypes(TypeRegistry&) {}

}  // namespace vorn
