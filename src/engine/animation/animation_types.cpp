#include "engine/animation/animation_types.h"

namespace vorn {

void RegisterAnimationTypes(TypeRegistry&) {}

}  // namespace vorn
