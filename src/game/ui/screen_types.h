#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the menus and the HUD known to content.
void RegisterScreenTypes(TypeRegistry& types);

}  // namespace vorn
