#pragma once

#include <set>

#include "engine/content/object_plan.h"
#include "engine/scene/codecs.h"

namespace vorn {

/// Named data that lives as long as the world: an item, a material, a clip. Its fields come from `Describe`, as a
/// component's do. In their place a class may have a static `Read(Reader&, const Node&, T&)`, and with a static
/// `FromName` of the same shape it can be named without being defined.
class Asset : public virtual Tracked {
public:
    static void Describe(Schema<Asset>&) {}

    /// Empty for an asset that was written inline or made in code.
    const std::string& AssetName() const { return assetName; }

protected:
    /// Checks or completes the fields once they are read. Assets that refer to each other may still be incomplete.
    virtual void OnLoaded(Reader& /*reader*/, const Node& /*definition*/) {}

private:
    friend class AssetLibrary;

    std::string assetName;
};

/// A field that holds an asset, by class or by interface. Content gives its name or, for a class, its definition.
template <class T>
class AssetRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    AssetRef() = default;
    AssetRef(const Ref<T>& ref) : Ref<T>(ref) {}
};

/// An object with its components and children, to be made any number of times.
class ObjectTemplate final : public Asset {
public:
    static void FromName(Reader& reader, const Node& name, ObjectTemplate& objectTemplate);

    const ObjectPlan& Plan() const { return plan; }

private:
    ObjectPlan plan;
};

using TemplateRef = AssetRef<ObjectTemplate>;

/// Loads each asset at its first use and keeps it.
class AssetLibrary {
public:
    explicit AssetLibrary(World& world) : world(world) {}

    /// Empty when there is no such asset. Throws a `ContentError` when its definition has faults.
    template <class T>
    AssetRef<T> Find(std::string_view name) {
        return static_cast<T*>(FindQuietly(name, KindOf<T>()));
    }

    /// Every asset defined as a `T`, in the order of their names.
    template <class T>
    std::vector<AssetRef<T>> All() {
        std::vector<AssetRef<T>> found;
        for (const std::string& name : NamesOf(TypeName<T>())) found.push_back(Find<T>(name));
        return found;
    }

    template <class T>
    AssetRef<T> Read(Reader& reader, const Node& node) {
        return static_cast<T*>(Resolve(reader, node, KindOf<T>()));
    }

    /// Loads every defined asset.
    void LoadAll(Faults& faults);

    /// What the content read so far has named, for the content check.
    const std::vector<const ObjectTemplate*>& UsedTemplates() const { return usedTemplates; }
    const std::map<std::string, Node>& UsedIds() const { return usedIds; }
    void NoteUsedTemplate(const ObjectTemplate& used) { usedTemplates.push_back(&used); }
    void NoteUsedId(const Node& id) { usedIds.try_emplace(id.Text(), id); }

    void Clear();

private:
    /// The class or interface that is asked for. `type` is null for an interface.
    struct Kind {
        std::string_view name;
        const detail::Role& role;
        const TypeInfo* type = nullptr;
    };

    template <class T>
    Kind KindOf() {
        Kind kind{TypeName<T>(), detail::kRole<T>};
        if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>) kind.type = &Types().Get<T>();
        return kind;
    }

    TypeRegistry& Types() const;
    std::vector<std::string> NamesOf(std::string_view kind) const;
    void* FindQuietly(std::string_view name, const Kind& kind);
    void* Resolve(Reader& reader, const Node& node, const Kind& kind);
    const TypeInfo* DefinedType(std::string_view name, const Kind& kind) const;
    Asset& LoadNamed(const TypeInfo& type, const Node& name, Faults& faults);
    Asset& LoadInline(const TypeInfo& type, const Node& definition, Faults& faults);
    Asset& Create(const TypeInfo& type);
    void Fill(Asset& asset, const TypeInfo& type, const Node& definition, Faults& faults);

    World& world;
    std::vector<Owned<Asset>> assets;
    std::map<std::pair<const TypeInfo*, std::string>, Asset*> named;
    /// The node is kept so that its identity is not reused.
    std::map<std::pair<const TypeInfo*, const void*>, std::pair<Node, Asset*>> inlined;
    std::vector<const ObjectTemplate*> usedTemplates;
    std::map<std::string, Node> usedIds;
    int loadDepth = 0;
};

namespace detail {

AssetLibrary& AssetsOf(const Reader& reader);

}  // namespace detail

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(Reader& reader, const Node& node, AssetRef<T>& value) {
        value = detail::AssetsOf(reader).template Read<T>(reader, node);
    }
};

}  // namespace vorn

template <class T>
struct std::hash<vorn::AssetRef<T>> : std::hash<vorn::Ref<T>> {};
