#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the device's services known to content.
void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace vorn
