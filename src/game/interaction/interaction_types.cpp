#include "game/interaction/interaction_types.h"

namespace vorn {

void RegisterInteractionTypes(TypeRegistry&) {}

}  // namespace vorn
