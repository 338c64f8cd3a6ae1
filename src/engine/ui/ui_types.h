#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the user interface known to content.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace vorn
