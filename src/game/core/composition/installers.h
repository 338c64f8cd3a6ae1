#pragma once

namespace vorn {

class TypeRegistry;

/// `GameModule` and `UIModule`, which decide what stands behind each service interface.
void RegisterInstallers(TypeRegistry& types);

}  // namespace vorn
