/*
 * Turns content nodes into typed values, for the types whose `Codec` falls through to `ReadValue`,
 * and picks the enumerator for enum types. Compound types are built from simpler ones by going
 * back through the reader, so a vector reads its axes as floats and a layer mask reads its layers.
 * Bad input is reported to the reader, not returned to the caller. Layers, ids and scene objects
 * are looked up through the reader and its world.
 */
#include "engine/scene/codecs.h"

#include <charconv>

#include "engine/scene/world.h"

namespace vorn {

Ref<SceneObject> PersistentRef::Resolve(World& world) const { return world.GetScene().FindById(id); }

namespace detail {
namespace {

// Assigns only after every check has passed, so a faulty number leaves the field at its default.
// The whole text has to be used up: for an int, "1.5" stops at the point and is refused, as is
// "12px". `from_chars` also accepts "inf" and "nan" for floating types, which is why `isfinite` is
// asked.
template <class Number>
void ReadNumber(Reader& reader, const Node& node, Number& value, std::string_view expected) {
    const std::string& text = node.Text();
    const char* end = text.data() + text.size();
    Number parsed{};
    const std::from_chars_result result = std::from_chars(text.data(), end, parsed);
    if (result.ec == std::errc{} && result.ptr == end && std::isfinite(parsed)) {
        value = parsed;
    } else {
        reader.Expected(node, expected);
    }
}

template <class Vector>
void ReadVector(Reader& reader, const Node& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector{reader.Read<float>(node)};
    } else if (std::ssize(node.Items()) == Vector::length()) {
        // Reads each axis in place, so an axis with a fault keeps its earlier value while the
        // others are set.
        for (int axis = 0; axis < Vector::length(); ++axis) reader.Read(node.Items()[axis], value[axis]);
    } else {
        reader.Expected(node, fmt::format("a list of {} numbers", Vector::length()));
    }
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so comparing the end pointer
    // refuses "#12x456". Eight digits at most fit the 32 bits exactly.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha, so both forms share the shifts below. "#ff8000" becomes
    // 0xff8000ff, which gives red 1, green 128/255, blue 0 and alpha 1.
    if (text.size() == 7) bits = (bits << 8) | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ReadValue(Reader& reader, const Node& node, bool& value) {
    if (node.Text() == "true" || node.Text() == "false") {
        value = node.Text() == "true";
    } else {
        reader.Expected(node, "true or false");
    }
}

void ReadValue(Reader& reader, const Node& node, int& value) { ReadNumber(reader, node, value, "a whole number"); }

void ReadValue(Reader& reader, const Node& node, float& value) { ReadNumber(reader, node, value, "a finite number"); }

void ReadValue(Reader& reader, const Node& node, double& value) { ReadNumber(reader, node, value, "a finite number"); }

void ReadValue(Reader& reader, const Node& node, std::string& value) {
    if (node.IsScalar() || node.IsNull()) {
        value = node.Text();
    } else {
        reader.Expected(node, "a text");
    }
}

void ReadValue(Reader& reader, const Node& node, Vec2& value) { ReadVector(reader, node, value); }

void ReadValue(Reader& reader, const Node& node, Vec3& value) { ReadVector(reader, node, value); }

void ReadValue(Reader& reader, const Node& node, Vec4& value) { ReadVector(reader, node, value); }

// Goes through `Vec3`, so a single number stands for all three angles.
void ReadValue(Reader& reader, const Node& node, Quat& value) { value = FromEuler(reader.Read<Vec3>(node)); }

void ReadValue(Reader& reader, const Node& node, Color& value) {
    const std::size_t channels = node.Items().size();
    if (channels == 3 || channels == 4) {
        const Vec4 rgba = channels == 3 ? Vec4{reader.Read<Vec3>(node), 1} : reader.Read<Vec4>(node);
        value = {rgba.r, rgba.g, rgba.b, rgba.a};
    } else if (const std::optional<Color> color = ParseHexColor(node.Text())) {
        value = *color;
    } else {
        reader.Expected(node, "a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, or a list of 3 or 4 numbers");
    }
}

void ReadValue(Reader& reader, const Node& node, Curve& value) {
    reader.Read(node, value.keys);
    // Compares neighbours by x alone and lets equal ones pass: 0, 1, 1 is accepted, 0, 2, 1 is a
    // fault.
    if (!std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) {
        reader.Fault(node, "expected the keys of a curve in rising order");
    }
}

void ReadValue(Reader& reader, const Node& node, Layer& value) {
    if (const std::optional<Layer> layer = reader.GetWorld().GetProject().FindLayer(node.Text())) {
        value = *layer;
    } else {
        reader.Expected(node, "one of the project's layers");
    }
}

// Takes a map with the single key `except`, one layer name, `All`, or a list of layers. The
// excepted part is itself read as a mask, so it may have any of these forms: `except` with two
// layers in a list joins their masks, then inverts the result.
void ReadValue(Reader& reader, const Node& node, LayerMask& value) {
    if (const Node* excepted = node.Find("except"); excepted && node.Entries().size() == 1) {
        value = ~reader.Read<LayerMask>(*excepted);
    } else if (node.IsScalar()) {
        value = node.Text() == "All" ? LayerMask::All() : LayerMask::Of(reader.Read<Layer>(node));
    } else {
        value = {};
        for (const Layer layer : reader.Read<std::vector<Layer>>(node)) value = value | LayerMask::Of(layer);
    }
}

void ReadValue(Reader& reader, const Node& node, MediaPath& value) {
    value = {.name = reader.Read<std::string>(node)};
    // A name without a matching file keeps its name and gets an empty path.
    if (!value.name.empty()) value.file = reader.FindMedia(node, value.name).value_or("");
}

void ReadValue(Reader& reader, const Node& node, PersistentRef& value) {
    reader.Read(node, value.id);
    // Only notes the id for the content check. The object is looked up at each `Resolve`, since it
    // may not exist yet or may be replaced later.
    if (!value.id.empty()) reader.GetWorld().Assets().NoteUsedId(node);
}

void ReadValue(Reader& reader, const Node& node, Ref<SceneObject>& value) {
    value = node.IsNull() ? nullptr : reader.FindObject(node);
}

void ReadValue(Reader& reader, const Node& node, Ref<Transform>& value) {
    const auto object = reader.Read<Ref<SceneObject>>(node);
    value = object ? &object->GetTransform() : nullptr;
}

void ReadValue(Reader&, const Node& node, Node& value) { value = node; }

// The position in `names` becomes the enumerator's value in `Codec`, so empty names have to stay
// in the span as placeholders for unnamed values. An empty text would match such a gap, hence the
// second test, and the gaps are left out of the choices in the message.
std::optional<std::size_t> ReadEnumerator(Reader& reader, const Node& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.Text());
    if (found != names.end() && !found->empty()) return found - names.begin();

    std::vector<std::string_view> choices{names.begin(), names.end()};
    std::erase(choices, "");
    reader.Expected(node, fmt::format("one of {}", fmt::join(choices, ", ")));
    return std::nullopt;
}

}  // namespace detail
}  // namespace vorn
