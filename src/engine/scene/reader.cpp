/*
 * Reads content maps by a type's own description and resolves references to objects, components
 * and media. While a type describes itself, FieldReader looks up each field in the map, reads it
 * and notes its name; the map's keys are then compared with the noted names. Problems become
 * faults instead of exceptions here, so one pass can report several.
 */
#include "engine/scene/reader.h"

#include <charconv>

#include "engine/scene/component.h"

namespace vorn {
namespace {

class FieldReader final : public Describer {
public:
    FieldReader(Reader& reader, const Node& map, std::string_view typeName)
        : reader(reader), map(map), typeName(typeName) {}

    void Field(std::string_view name, void* value, ReadFunction read, bool required) override {
        // Noted even if the map lacks the field, because the message about an unknown key lists
        // the names the type accepts.
        names.push_back(name);
        const Node* node = map.Find(name);
        // A required field written as null counts as missing. An optional one hands its null to
        // the read function, which decides what that means.
        if (required && (!node || node->IsNull())) {
            reader.Fault(map, fmt::format("{} needs the field '{}'", typeName, name));
        } else if (node) {
            read(reader, *node, value);
        }
    }

    void ReportUnknownFields() const {
        for (const Node::Entry& entry : map.Entries()) {
            if (std::ranges::find(names, entry.key.Text()) != names.end()) continue;
            reader.Expected(entry.key, fmt::format("a field of {} ({})", typeName, fmt::join(names, ", ")));
        }
    }

private:
    Reader& reader;
    const Node& map;
    std::string_view typeName;
    std::vector<std::string_view> names;
};

/// Takes the text up to the next colon off the front.
std::string_view TakeSection(std::string_view& text) {
    // "Door:Hinge:2" answers "Door" and leaves "Hinge:2". Without a colon the whole text is taken,
    // and the min keeps the prefix from running past its end.
    const std::string_view section = text.substr(0, text.find(':'));
    text.remove_prefix(std::min(section.size() + 1, text.size()));
    return section;
}

}  // namespace

void Reader::ReadFields(const Node& node, std::string_view typeName, void* record, DescribeFunction describe) {
    // Null passes like an empty map, so required fields are still reported as missing.
    if (!node.IsMap() && !node.IsNull()) {
        Expected(node, fmt::format("a map with the fields of {}", typeName));
        return;
    }
    FieldReader fields{*this, node, typeName};
    describe(record, fields);
    // Must come after describe, or known keys would be reported as unknown.
    fields.ReportUnknownFields();
}

void Reader::ReadFields(const Node& node, Tracked& object, const TypeInfo& type) {
    using Subject = std::pair<Tracked&, const TypeInfo&>;
    // The describe callback is a plain function pointer and cannot capture, so object and type
    // travel together behind the void pointer. The pair lives on this stack frame, which outlasts
    // the call.
    Subject subject{object, type};
    ReadFields(node, type.name, &subject, [](void* erased, Describer& describer) {
        const auto& [described, info] = *static_cast<Subject*>(erased);
        info.describe(described, describer);
        // Described along with the type's own fields, so that the key for it is not reported as
        // unknown.
        if (info.isComponent) dynamic_cast<Component&>(described).DescribeEnabledFlag(describer);
    });
}

SceneObject* Reader::FindObject(const Node& reference) {
    if (!finder || !origin) {
        Fault(reference, "only a component can refer to a scene object; use a persistent id");
        return nullptr;
    }
    if (!reference.IsScalar()) {
        Expected(reference, "the name of an object");
        return nullptr;
    }
    std::string_view text = reference.Text();
    // Only the part before the first colon is a path; FindComponent deals with the rest.
    const ObjectFinder::Result result = finder->Find(*origin, TakeSection(text));
    if (!result.object) Fault(reference, fmt::format("{} (looking from {})", result.problem, origin->Path()));
    return result.object;
}

void* Reader::FindComponent(const Node& reference, const detail::Role& role, std::string_view roleName) {
    const SceneObject* object = FindObject(reference);
    if (!object) return nullptr;

    std::string_view text = reference.Text();
    TakeSection(text);
    const std::string_view typeName = TakeSection(text);
    int ordinal = 1;
    // The number must fill the whole remainder. For "2x" parsing stops early and the ordinal
    // becomes 0, which matches nothing and ends in the fault below.
    if (!text.empty() && std::from_chars(text.begin(), text.end(), ordinal).ptr != text.end()) ordinal = 0;

    for (const auto& component : object->Components()) {
        if (!typeName.empty() && component->GetTypeInfo().name != typeName) continue;
        void* found = detail::CastComponent(*component, role);
        // Only components that pass the type name and have the role are counted. For
        // "Door:Hinge:2" the first Hinge lowers the ordinal to 1, the second to 0, and that one is
        // answered.
        if (found && ordinal > 0 && --ordinal == 0) return found;
    }
    Fault(reference, fmt::format("'{}' names no {} on {}", reference.Text(), roleName, object->Path()));
    return nullptr;
}

std::optional<std::filesystem::path> Reader::FindMedia(const Node& at, std::string_view path) {
    std::optional<std::filesystem::path> file = world.GetContent().FindMedia(path);
    if (!file) Fault(at, fmt::format("expected a file '{}' inside the media folders", path));
    return file;
}

}  // namespace vorn
