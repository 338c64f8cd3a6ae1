/*
 * Makes assets from content when they are first asked for and keeps them for whoever asks next.
 * Named ones are found by type and name, those written in place by type and node; both maps point
 * to objects held in `assets`. `FindQuietly`, `LoadAll` and `Resolve` all lead to `LoadNamed` or
 * `LoadInline`, which create the asset and fill it. Filling can resolve further assets, so loads
 * nest.
 */
#include "engine/scene/asset.h"

#include "engine/async/scope_guard.h"
#include "engine/scene/component.h"

namespace vorn {
namespace {

constexpr int kMaxLoadDepth = 200;

}  // namespace

AssetLibrary& detail::AssetsOf(const Reader& reader) { return reader.GetWorld().Assets(); }

void ObjectTemplate::FromName(Reader& reader, const Node& name, ObjectTemplate& objectTemplate) {
    objectTemplate.plan = PlanTemplate(reader.GetWorld().GetContent(), name, reader.GetFaults());
    reader.GetWorld().Assets().NoteUsedTemplate(objectTemplate);
}

TypeRegistry& AssetLibrary::Types() const { return world.Types(); }

std::vector<std::string> AssetLibrary::NamesOf(std::string_view kind) const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : world.GetContent().OfKind(kind)) names.push_back(name);
    return names;
}

void AssetLibrary::LoadAll(Faults& faults) {
    for (const auto& [kind, definitions] : world.GetContent().Kinds()) {
        if (kind == Content::kScene || kind == Content::kTemplate) continue;
        const TypeInfo* type = Types().Find(kind);
        for (const auto& [name, definition] : definitions) {
            if (type && !type->isComponent) {
                LoadNamed(*type, Node::Scalar(name), faults);
            } else {
                // Collected rather than thrown, so that one pass reports every such definition.
                faults.Add(definition, fmt::format("expected Scene, Template or a kind of asset, found '{}'", kind));
            }
        }
    }
}

void AssetLibrary::Clear() {
    // The maps go before the objects they point to.
    named.clear();
    inlined.clear();
    usedTemplates.clear();
    assets.clear();
}

void* AssetLibrary::FindQuietly(std::string_view name, const Kind& kind) {
    const TypeInfo* type = DefinedType(name, kind);
    // Without a definition, only a kind that can build an asset from the bare name is left to try.
    if (!type && !(kind.type && kind.type->fromName)) return nullptr;

    Faults faults;
    Asset& asset = LoadNamed(type ? *type : *kind.type, Node::Scalar(std::string{name}), faults);
    // A name that cannot be built counts as not found. Its entry must go, or the next call would
    // get the failed asset back. Faults in a defined asset are thrown instead.
    if (!type && !faults.IsEmpty()) {
        named.erase({kind.type, std::string{name}});
        return nullptr;
    }
    faults.ThrowIfAny();
    return kind.role.cast(asset);
}

void* AssetLibrary::Resolve(Reader& reader, const Node& node, const Kind& kind) {
    if (node.IsNull()) return nullptr;
    Faults& faults = reader.GetFaults();
    if (node.IsScalar()) {
        const TypeInfo* type = DefinedType(node.Text(), kind);
        if (!type && kind.type && kind.type->fromName) type = kind.type;
        if (type) return kind.role.cast(LoadNamed(*type, node, faults));
    } else if (kind.type && kind.name != TypeName<ObjectTemplate>()) {
        return kind.role.cast(LoadInline(*kind.type, node, faults));
    }
    // Reached by a name that nothing provides, and by an `ObjectTemplate` written in place, which
    // has to be named.
    reader.Expected(node, fmt::format("the name of an asset of kind {}", kind.name));
    return nullptr;
}

const TypeInfo* AssetLibrary::DefinedType(std::string_view name, const Kind& kind) const {
    if (kind.type && world.GetContent().Find(kind.name, name)) return kind.type;
    // The name may belong to another kind that can fill the role. Each candidate is tested by
    // casting a temporary instance, and the first that fits wins.
    for (const auto& [kindName, definitions] : world.GetContent().Kinds()) {
        const TypeInfo* type = definitions.contains(name) ? Types().Find(kindName) : nullptr;
        if (type && !type->isComponent && kind.role.cast(*Owned<Tracked>{type->create()})) return type;
    }
    return nullptr;
}

Asset& AssetLibrary::LoadNamed(const TypeInfo& type, const Node& name, Faults& faults) {
    Asset*& known = named[{&type, name.Text()}];
    if (known) return *known;
    // Entered in the map before it is filled: if A names B and B names A, the inner load finds A
    // instead of recursing without end. B then holds an A that is still being filled.
    Asset& asset = *(known = &Create(type));
    asset.assetName = name.Text();
    if (const Node* definition = world.GetContent().Find(type.name, name.Text())) {
        Fill(asset, type, *definition, faults);
    } else {
        // A type without a definition for this name must have `fromName`.
        Reader reader{world, faults};
        type.fromName(reader, name, asset);
    }
    return asset;
}

Asset& AssetLibrary::LoadInline(const TypeInfo& type, const Node& definition, Faults& faults) {
    // `known` is read again after `Fill`, which may add entries for nested assets, so the elements
    // of `inlined` must stay where they are.
    auto& [node, known] = inlined[{&type, definition.Identity()}];
    if (!known) {
        node = definition;
        known = &Create(type);
        Fill(*known, type, definition, faults);
    }
    return *known;
}

Asset& AssetLibrary::Create(const TypeInfo& type) { return *assets.emplace_back(dynamic_cast<Asset*>(type.create())); }

void AssetLibrary::Fill(Asset& asset, const TypeInfo& type, const Node& definition, Faults& faults) {
    ++loadDepth;
    // Lowers the depth on every way out, the early return included. The 201st nested load is the
    // first to be refused.
    const ScopeExit leave{[this] { --loadDepth; }};
    Reader reader{world, faults};
    if (loadDepth > kMaxLoadDepth) {
        reader.Fault(definition, fmt::format("a chain of more than {} assets", kMaxLoadDepth));
        return;
    }
    // An exception becomes a fault at this definition and loading goes on, with the asset left as
    // far as it was filled. `OnLoaded` runs only once the fields have been read without one.
    try {
        if (type.read) {
            type.read(reader, definition, asset);
        } else {
            reader.ReadFields(definition, asset, type);
        }
        asset.OnLoaded(reader, definition);
    } catch (const std::exception& error) {
        reader.Fault(definition, error.what());
    }
}

}  // namespace vorn
