#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the run flow known to content.
void RegisterCoreTypes(TypeRegistry& types);

}  // namespace vorn
