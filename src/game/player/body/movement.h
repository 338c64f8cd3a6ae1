#pragma once

namespace vorn {

class TypeRegistry;

/// `PlayerMovement`, `PlayerMovementClimb`, and the `ClimbAreasDetector` that switches between them.
void RegisterPlayerMovement(TypeRegistry& types);

}  // namespace vorn
