#pragma once

#include <functional>

#include "engine/scene/codecs.h"
#include "engine/scene/container.h"

namespace vorn {

/// The listening side of `Describe`. Loading, injection and calls by name each run the description with their own.
class Describer {
public:
    using ReadFunction = void (*)(Reader& reader, const Node& node, void* value);
    using InjectFunction = void (*)(Container& container, void* ref);
    /// Reads the argument, if the method takes one, and answers the call.
    using BindFunction = std::function<std::function<void()>(Reader& reader, const Node& argument)>;

    virtual void Field(std::string_view /*name*/, void* /*value*/, ReadFunction, bool /*required*/) {}
    virtual void Inject(void* /*ref*/, InjectFunction) {}
    virtual bool WantsMethod(std::string_view /*name*/) { return false; }
    virtual void Method(bool /*takesArgument*/, const BindFunction&) {}

protected:
    ~Describer() = default;
};

/// What a class's static `Describe` is handed, to name its fields, its collaborators and its callable methods.
template <class T>
class Schema {
public:
    Schema(T& target, Describer& describer) : target(target), describer(describer) {}

    /// Takes over the description of a base class. A class that adds nothing needs no `Describe` of its own.
    template <class Parent>
    Schema& Base() {
        detail::RunDescribe(static_cast<Parent&>(target), describer, &Parent::Describe);
        return *this;
    }

    /// A field that content may set; otherwise it keeps its initial value.
    template <class Value, class Class>
    Schema& Field(std::string_view name, Value Class::* member) {
        describer.Field(name, &(target.*member), &detail::ReadErased<Value>, false);
        return *this;
    }

    /// A field that content must set.
    template <class Value, class Class>
    Schema& Required(std::string_view name, Value Class::* member) {
        describer.Field(name, &(target.*member), &detail::ReadErased<Value>, true);
        return *this;
    }

    /// Refs that the container fills: bound interfaces, or engine systems.
    template <class... Interfaces, class... Classes>
    Schema& Inject(Ref<Interfaces> Classes::*... members) {
        (describer.Inject(&(target.*members), &detail::InjectErased<Interfaces>), ...);
        return *this;
    }

    /// A method that clips, timelines and buttons may call by name.
    template <class Result, class Class>
    Schema& Method(std::string_view name, Result (Class::*method)()) {
        if (!describer.WantsMethod(name)) return *this;
        describer.Method(false, [object = &target, method](Reader&, const Node&) -> std::function<void()> {
            return [object, method] { (object->*method)(); };
        });
        return *this;
    }

    template <class Result, class Class, class Argument>
    Schema& Method(std::string_view name, Result (Class::*method)(Argument)) {
        if (!describer.WantsMethod(name)) return *this;
        describer.Method(true, [object = &target, method](Reader& reader, const Node& node) -> std::function<void()> {
            std::remove_cvref_t<Argument> argument{};
            reader.Read(node, argument);
            return [object, method, argument] { (object->*method)(argument); };
        });
        return *this;
    }

private:
    T& target;
    Describer& describer;
};

}  // namespace vorn
