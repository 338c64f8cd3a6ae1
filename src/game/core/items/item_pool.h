#pragma once

namespace vorn {

class TypeRegistry;

/// `ItemsFacade`, with the item list and the store of instances behind it.
void RegisterItemPool(TypeRegistry& types);

}  // namespace vorn
