#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of the controls known to content.
void RegisterPlayerInputTypes(TypeRegistry& types);

}  // namespace vorn
