#pragma once

#include <filesystem>
#include <functional>

#include "engine/content/faults.h"
#include "engine/scene/object_finder.h"
#include "engine/scene/type_registry.h"

namespace vorn {

/// How a type is read from content: specialise it with `static void Read(Reader&, const Node&, T&)`. A type of your
/// own can instead have that function, or a `Describe`, as a static member.
template <class T>
struct Codec;

/// Reads values out of content nodes and collects the faults. A value with a fault keeps what it had.
class Reader {
public:
    using DescribeFunction = void (*)(void* record, Describer& describer);

    /// References are looked up from `origin` with `finder`; without them, as in an asset, they are faults.
    Reader(World& world, Faults& faults, ObjectFinder* finder = nullptr, SceneObject* origin = nullptr)
        : world(world), faults(faults), finder(finder), origin(origin) {}

    World& GetWorld() const { return world; }
    Faults& GetFaults() const { return faults; }
    /// The object whose component is being read, or null.
    SceneObject* Origin() const { return origin; }

    void Fault(const Node& at, std::string_view message) { faults.Add(at, message); }
    /// "expected `what`, found ...".
    void Expected(const Node& at, std::string_view what) { faults.Expected(at, what); }

    template <class T>
    void Read(const Node& node, T& value) {
        Codec<T>::Read(*this, node, value);
    }
    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, value);
        return value;
    }

    /// Reads a map by the record's `Describe`: for a `Read` that also accepts a shorthand.
    template <class T>
    void ReadFields(const Node& node, T& record) {
        ReadFields(node, TypeName<T>(), &record, [](void* erased, Describer& describer) {
            detail::RunDescribe(*static_cast<T*>(erased), describer, &T::Describe);
        });
    }
    void ReadFields(const Node& node, Tracked& object, const TypeInfo& type);

    /// These answer nothing after reporting a fault.
    SceneObject* FindObject(const Node& reference);
    /// "Path" names the object's first component with the role, "Path:Type" its first of that class, and "Path:Type:2"
    /// its second.
    void* FindComponent(const Node& reference, const detail::Role& role, std::string_view roleName);
    /// Finds a file such as "sounds/bell.wav" among the hand-made and the generated media.
    std::optional<std::filesystem::path> FindMedia(const Node& at, std::string_view path);

private:
    void ReadFields(const Node& node, std::string_view typeName, void* record, DescribeFunction describe);

    World& world;
    Faults& faults;
    ObjectFinder* finder;
    SceneObject* origin;
};

}  // namespace vorn
