#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the enemies' controller and abilities known to content.
void RegisterEnemyAiTypes(TypeRegistry& types);

}  // namespace vorn
