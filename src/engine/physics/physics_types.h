#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of physics known to content.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace vorn
