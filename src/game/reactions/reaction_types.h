#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of level scripting known to content.
void RegisterReactionTypes(TypeRegistry& types);

}  // namespace vorn
