#pragma once

namespace vorn {

class TypeRegistry;

/// `ItemsCrafter` and `WeaponsRecharger`: what the player can do to the item that he holds.
void RegisterItemTools(TypeRegistry& types);

}  // namespace vorn
