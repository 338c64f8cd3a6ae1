#pragma once

namespace vorn {

class TypeRegistry;

/// `FloorDetector`, and the `PlayerSoundEvents` that sounds the steps on that floor.
void RegisterPlayerFootsteps(TypeRegistry& types);

}  // namespace vorn
