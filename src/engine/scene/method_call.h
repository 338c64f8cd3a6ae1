#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// A call that content sets up: `{target: Door, method: Open, argument: 2}`. The target defaults to the object itself.
/// Its first component with such a method is called, or the one that "Door:Type" names. A missing method is a fault.
class MethodCall {
public:
    static void Read(Reader& reader, const Node& node, MethodCall& call);
    /// One call for each component of the object that has the method: what `CallMethod` does, prepared once.
    static std::vector<MethodCall> BindAll(Reader& reader, SceneObject& object, std::string_view name,
                                           const Node& argument);

    /// Does nothing when the call is empty or its target is destroyed.
    void Invoke() const;
    explicit operator bool() const { return static_cast<bool>(target); }

private:
    Ref<Component> target;
    std::function<void()> call;
};

bool HasMethod(Component& component, std::string_view name);

/// Calls the method on every component of the object that has it, and answers how many did. An unfit argument and an
/// error of the method are logged. A method without a parameter ignores the argument.
int CallMethod(SceneObject& object, std::string_view name, const Node& argument = {});

}  // namespace vorn
