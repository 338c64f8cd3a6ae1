#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of navigation known to content.
void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace vorn
