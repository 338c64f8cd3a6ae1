/*
 * Finds component methods by name through the type's description and binds them to arguments read
 * from content. The work rests on NamedMethod, whose bind function turns a reader and an argument
 * node into a callable. Read and BindAll store that callable beside a reference to its component,
 * which Invoke checks before calling. CallMethod binds and calls in one go, component by
 * component, under the world's guard.
 */
#include "engine/scene/method_call.h"

namespace vorn {
namespace {

/// A component's method of a given name. Where a derived class names it again, that one holds.
class NamedMethod final : public Describer {
public:
    // The search happens right here: describe calls back into WantsMethod and Method, and bind
    // stays null when nothing matches. The name is merely viewed, so its text must outlive this
    // object.
    NamedMethod(Component& component, std::string_view name) : name(name) {
        component.GetTypeInfo().describe(component, *this);
    }

    bool WantsMethod(std::string_view candidate) override { return candidate == name; }
    void Method(bool withArgument, const BindFunction& function) override {
        // A second match overwrites the first, so the method described last is the one that holds.
        takesArgument = withArgument;
        bind = function;
    }

    std::string_view name;
    bool takesArgument = false;
    BindFunction bind;
};

struct CallFields {
    static void Describe(Schema<CallFields>& schema) {
        schema.Field("target", &CallFields::target)
            .Required("method", &CallFields::method)
            .Field("argument", &CallFields::argument);
    }

    Node target;
    std::string method;
    Node argument;
};

std::vector<Ref<Component>> ReadCandidates(Reader& reader, const Node& target) {
    // Without a colon each component of the object is a candidate. With one, as in "Door:Hinge",
    // the reference already picks a single component.
    if (target.Text().find(':') == std::string::npos) {
        const SceneObject* object = reader.FindObject(target);
        return object ? object->FindAll<Component>() : std::vector<Ref<Component>>{};
    }
    const auto component = reader.Read<Ref<Component>>(target);
    return component ? std::vector{component} : std::vector<Ref<Component>>{};
}

}  // namespace

void MethodCall::Read(Reader& reader, const Node& node, MethodCall& call) {
    if (node.IsNull()) return;
    auto fields = reader.Read<CallFields>(node);
    // A missing method has been reported by the field reader, so no second fault is added.
    if (fields.method.empty()) return;
    if (fields.target.IsNull()) fields.target = Node::Scalar(".", node.GetPlace());

    for (const Ref<Component>& candidate : ReadCandidates(reader, fields.target)) {
        const NamedMethod method{*candidate, fields.method};
        if (!method.bind) continue;
        // The presence of the key decides, not its value: an argument written as null still counts
        // as given, which fields.argument alone could not tell. The first component with the name
        // settles the matter, and a later one that would fit is not tried.
        if (method.takesArgument != (node.Find("argument") != nullptr)) {
            reader.Fault(node,
                         fmt::format("'{}' takes {} argument", fields.method, method.takesArgument ? "an" : "no"));
            return;
        }
        call.target = candidate;
        call.call = method.bind(reader, fields.argument);
        return;
    }
    reader.Fault(node, fmt::format("no component of '{}' has a method '{}'", fields.target.Text(), fields.method));
}

std::vector<MethodCall> MethodCall::BindAll(Reader& reader, SceneObject& object, std::string_view name,
                                            const Node& argument) {
    std::vector<MethodCall> calls;
    object.ForEach<Component>([&](Component& component) {
        const NamedMethod method{component, name};
        // Components without the method are passed over silently, so the result may be empty.
        if (!method.bind) return;
        MethodCall& bound = calls.emplace_back();
        bound.target = component;
        bound.call = method.bind(reader, argument);
    });
    return calls;
}

void MethodCall::Invoke() const {
    // The target is tested first, so an empty call ends here without touching a life record.
    if (target && !target->LifeRecord()->ending) call();
}

bool HasMethod(Component& component, std::string_view name) { return NamedMethod{component, name}.bind != nullptr; }

int CallMethod(SceneObject& object, std::string_view name, const Node& argument) {
    World& world = object.GetWorld();
    int called = 0;
    object.ForEach<Component>([&](Component& component) {
        const NamedMethod method{component, name};
        if (!method.bind) return;
        // Counted before the attempt, so a method whose argument or call fails is included.
        ++called;
        const auto invoke = [&] {
            Faults faults;
            ObjectFinder finder{world.GetScene().Roots()};
            Reader reader{world, faults, &finder, &object};
            const std::function<void()> call = method.bind(reader, argument);
            // Must stand before the call, or the method would run with an argument that could not
            // be read.
            faults.ThrowIfAny();
            call();
        };
        world.Guard(invoke, &component);
    });
    return called;
}

}  // namespace vorn
