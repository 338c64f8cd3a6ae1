#pragma once

namespace vorn {

class TypeRegistry;

/// Small components that give a scene object one behaviour of its own, by family.
void RegisterSelfDestroyingScripts(TypeRegistry& types);
void RegisterAnimationScripts(TypeRegistry& types);
void RegisterPhysicsScripts(TypeRegistry& types);
void RegisterButtonAndEventScripts(TypeRegistry& types);
void RegisterReplaceables(TypeRegistry& types);

}  // namespace vorn
