#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the whole engine known to content.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace vorn
