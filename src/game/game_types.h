#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the engine and the whole game known to content.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace vorn
