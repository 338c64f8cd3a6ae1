#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the player known to content.
void RegisterPlayerTypes(TypeRegistry& types);

}  // namespace vorn
