#pragma once

#include <array>
#include <map>

#include "engine/scene/reader.h"

namespace vorn {

/// A media file, written in content as its path below the media folder.
struct MediaPath {
    std::string name;
    std::filesystem::path file;
};

/// Names an object by its `id`, from data that outlives the object's scene.
struct PersistentRef {
    std::string id;

    /// The object that has the id now, if any.
    Ref<SceneObject> Resolve(World& world) const;
    bool operator==(const PersistentRef&) const = default;
};

namespace detail {

void ReadValue(Reader& reader, const Node& node, bool& value);
void ReadValue(Reader& reader, const Node& node, int& value);
void ReadValue(Reader& reader, const Node& node, float& value);
void ReadValue(Reader& reader, const Node& node, double& value);
void ReadValue(Reader& reader, const Node& node, std::string& value);
/// A list of numbers, or one number for all of them.
void ReadValue(Reader& reader, const Node& node, Vec2& value);
void ReadValue(Reader& reader, const Node& node, Vec3& value);
void ReadValue(Reader& reader, const Node& node, Vec4& value);
/// Euler angles.
void ReadValue(Reader& reader, const Node& node, Quat& value);
/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
void ReadValue(Reader& reader, const Node& node, Color& value);
/// A list of [x, y] keys.
void ReadValue(Reader& reader, const Node& node, Curve& value);
void ReadValue(Reader& reader, const Node& node, Layer& value);
void ReadValue(Reader& reader, const Node& node, LayerMask& value);
void ReadValue(Reader& reader, const Node& node, MediaPath& value);
void ReadValue(Reader& reader, const Node& node, PersistentRef& value);
void ReadValue(Reader& reader, const Node& node, Ref<SceneObject>& value);
void ReadValue(Reader& reader, const Node& node, Ref<Transform>& value);
/// The node itself, to be read later.
void ReadValue(Reader& reader, const Node& node, Node& value);

std::optional<std::size_t> ReadEnumerator(Reader& reader, const Node& node, std::span<const std::string_view> names);

template <class T>
void ReadErased(Reader& reader, const Node& node, void* value) {
    Codec<T>::Read(reader, node, *static_cast<T*>(value));
}

}  // namespace detail

template <class T>
struct Codec {
    static void Read(Reader& reader, const Node& node, T& value) {
        if constexpr (std::is_enum_v<T>) {
            if (const auto index = detail::ReadEnumerator(reader, node, EnumNames<T>())) value = static_cast<T>(*index);
        } else if constexpr (requires { T::Read(reader, node, value); }) {
            T::Read(reader, node, value);
        } else if constexpr (requires { &T::Describe; }) {
            reader.ReadFields(node, value);
        } else {
            detail::ReadValue(reader, node, value);
        }
    }
};

template <class T>
    requires(!std::same_as<T, SceneObject> && !std::same_as<T, Transform>)
struct Codec<Ref<T>> {
    static void Read(Reader& reader, const Node& node, Ref<T>& value) {
        value = node.IsNull() ? nullptr : static_cast<T*>(reader.FindComponent(node, detail::kRole<T>, TypeName<T>()));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(Reader& reader, const Node& node, std::optional<T>& value) {
        value.reset();
        if (!node.IsNull()) value = reader.Read<T>(node);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(Reader& reader, const Node& node, std::vector<T>& values) {
        if (!node.IsList() && !node.IsNull()) reader.Expected(node, "a list");
        values.clear();
        values.reserve(node.Items().size());
        for (const Node& item : node.Items()) values.push_back(reader.Read<T>(item));
    }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Read(Reader& reader, const Node& node, std::map<Key, T, Order>& values) {
        if (!node.IsMap() && !node.IsNull()) reader.Expected(node, "a map");
        values.clear();
        for (const auto& [key, value] : node.Entries()) reader.Read(value, values[reader.Read<Key>(key)]);
    }
};

}  // namespace vorn
