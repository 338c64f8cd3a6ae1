#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the services known to content.
void RegisterServiceTypes(TypeRegistry& types);

}  // namespace vorn
