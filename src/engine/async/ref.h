#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "engine/async/names.h"
#include "engine/async/tracked.h"

namespace vorn {
namespace detail {

[[noreturn]] void ThrowEmptyRef(std::string_view typeName, bool destroyed);

}  // namespace detail

/// A weak reference to a scene object, a component or a service, by class or by interface. It is false once its
/// target is destroyed, and using it then throws. `T` may be incomplete where a ref is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), life(object ? object->LifeRecord() : Shared<detail::Life>{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}

    /// The target, or null when there is none or it is destroyed.
    T* Get() const { return life && life->object ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!Get()) detail::ThrowEmptyRef(TypeName<T>(), static_cast<bool>(life));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target through another class or interface; empty when it is no such thing.
    template <class U>
    Ref<U> As() const {
        return life ? dynamic_cast<U*>(life->object) : nullptr;
    }

    /// The same for all refs to one target, whatever their interface, and also after the target's end.
    const void* Identity() const { return life.Get(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(const Tracked* object) const { return (life ? life->object : nullptr) == object; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Shared<detail::Life> life;
};

}  // namespace vorn

template <class T>
struct std::hash<vorn::Ref<T>> {
    std::size_t operator()(const vorn::Ref<T>& ref) const { return std::hash<const void*>{}(ref.Identity()); }
};
