/*
 * Keeps one entry per class name: adding the same class again returns the stored entry, while a
 * second class under that name, told by its `create` function, throws.
 */
#include "engine/scene/type_registry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vorn {

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const TypeInfo& TypeRegistry::Insert(TypeInfo type) {
    const TypeInfo& stored = types.try_emplace(type.name, type).first->second;
    if (stored.create != type.create) throw std::logic_error(fmt::format("two classes are called {}", type.name));
    return stored;
}

}  // namespace vorn
