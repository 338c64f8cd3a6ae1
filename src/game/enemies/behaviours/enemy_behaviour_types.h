#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the enemies' behaviours known to content.
void RegisterEnemyBehaviourTypes(TypeRegistry& types);

}  // namespace vorn
