#pragma once

namespace vorn {

class TypeRegistry;

/// The noise service, and the volumes that make a noise when something walks into them.
void RegisterNoiseTypes(TypeRegistry& types);

}  // namespace vorn
