#include "game/reactions/reaction_types.h"

namespace vorn {

void RegisterReactionTypes(TypeRegistry&) {}

}  // namespace vorn
