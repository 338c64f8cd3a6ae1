#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace vorn {
namespace detail {

/// Cuts the template argument out of the compiler's spelling of a function, and drops its scope.
constexpr std::string_view ArgumentName(std::string_view function) {
    std::string_view name = function.substr(function.find("= ") + 2);
    name.remove_suffix(1);
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <auto Value>
consteval std::string_view EnumeratorName() {
    constexpr std::string_view kFunction = __PRETTY_FUNCTION__;
    // A value without an enumerator is spelled as a cast: "(Colour)7".
    const char last = kFunction[kFunction.find_last_not_of("-0123456789]")];
    return last == ')' ? std::string_view{} : ArgumentName(kFunction);
}

}  // namespace detail

/// The name of a type without its namespace.
template <class T>
consteval std::string_view TypeName() {
    return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// Enumerators are found by name among the values 0 to this limit - 1. Specialise it for a larger enumeration.
template <class E>
inline constexpr int kEnumLimit = 32;

/// The names of an `enum class`, indexed by value; a value without an enumerator has an empty name.
template <class E>
std::span<const std::string_view> EnumNames() {
    static constexpr auto kNames = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{detail::EnumeratorName<static_cast<E>(Values)>()...};
    }(std::make_integer_sequence<int, kEnumLimit<E>>{});
    return kNames;
}

template <class E>
std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view{};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto names = EnumNames<E>();
    for (std::size_t value = 0; value < names.size() && !name.empty(); ++value) {
        if (names[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace vorn
