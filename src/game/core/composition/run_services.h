#pragma once

namespace vorn {

class TypeRegistry;

/// The two small services that nearly everything leans on: game-time waits, and the start and end of a run.
void RegisterRunServices(TypeRegistry& types);

}  // namespace vorn
