#include "engine/physics/physics_types.h"

namespace vorn {

void RegisterPhysicsTypes(TypeRegistry&) {}

}  // namespace vorn
