#include "game/story/story_types.h"

namespace vorn {

void RegisterStoryTypes(TypeRegistry&) {}

}  // namespace vorn
