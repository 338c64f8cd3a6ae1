#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/names.h"
#include "engine/async/tracked.h"

namespace vorn {

class Asset;
class Component;
class Describer;
class Node;
class Reader;
template <class T>
class Schema;

namespace detail {

struct Role;

/// `Owner` is the class whose `Describe` an object has, which is a base when its own class has none.
template <class T, class Owner>
void RunDescribe(T& target, Describer& describer, void (*describe)(Schema<Owner>&)) {
    Schema<Owner> schema{target, describer};
    describe(schema);
}

/// The most derived object.
template <class T>
T& Whole(Tracked& object) {
    return *static_cast<T*>(dynamic_cast<void*>(&object));
}

}  // namespace detail

/// What the engine knows of a class of components, assets or services.
struct TypeInfo {
    std::string_view name;
    bool isComponent = false;
    Tracked* (*create)() = nullptr;
    void (*describe)(Tracked& object, Describer& describer) = nullptr;
    /// An asset's own way of reading its definition, in place of its fields.
    void (*read)(Reader& reader, const Node& node, Tracked& object) = nullptr;
    /// An asset's way of coming about from a name that has no definition.
    void (*fromName)(Reader& reader, const Node& name, Tracked& object) = nullptr;
    /// Where in such a component each role that was asked for lies, if it has it.
    mutable std::vector<std::pair<const detail::Role*, std::optional<std::ptrdiff_t>>> roleOffsets;
};

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo type{.name = TypeName<T>(), .isComponent = std::is_base_of_v<Component, T>};
    type.create = []() -> Tracked* { return new T; };
    type.describe = [](Tracked& object, Describer& describer) {
        detail::RunDescribe(detail::Whole<T>(object), describer, &T::Describe);
    };
    if constexpr (std::is_base_of_v<Asset, T>) {
        if constexpr (requires { &T::Read; }) {
            type.read = [](Reader& reader, const Node& node, Tracked& object) {
                T::Read(reader, node, detail::Whole<T>(object));
            };
        }
        if constexpr (requires { &T::FromName; }) {
            type.fromName = [](Reader& reader, const Node& name, Tracked& object) {
                T::FromName(reader, name, detail::Whole<T>(object));
            };
        }
    }
    return type;
}

/// The component and asset classes that content may name. A class goes by its own name.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Insert(MakeTypeInfo<Types>()), ...);
    }

    template <class T>
    const TypeInfo& Get() {
        const TypeInfo* known = Find(TypeName<T>());
        return known ? *known : Insert(MakeTypeInfo<T>());
    }

    const TypeInfo* Find(std::string_view name) const;

private:
    const TypeInfo& Insert(TypeInfo type);

    std::map<std::string_view, TypeInfo> types;
};

}  // namespace vorn
