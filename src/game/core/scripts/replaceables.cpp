/*
 * Swaps the mesh of listed scene objects so that the one nearest a given place wears its second
 * look. When a `ReplaceClosestReplaceableOnEnable` is enabled, it looks up the manager in its
 * scene and hands over its own transform. The manager restores its whole list, then replaces the
 * closest object, and `MeshReplaceable` carries both steps out on the renderer beside it.
 */
#include "engine/render/renderer.h"
#include "game/core/scripts/scene_scripts.h"

namespace vorn {
namespace {

/// Something with a second look.
class IReplaceable : public virtual Tracked {
public:
    virtual void Replace() = 0;
    virtual void Restore() = 0;
};

class MeshReplaceable final : public Component, public IReplaceable {
public:
    static void Describe(Schema<MeshReplaceable>& schema) {
        schema.Required("replaceWithMesh", &MeshReplaceable::replaceWithMesh)
            .Required("originalMesh", &MeshReplaceable::originalMesh);
    }

    void Replace() override { GetObject().Require<MeshRenderer>().SetMesh(replaceWithMesh); }
    void Restore() override { GetObject().Require<MeshRenderer>().SetMesh(originalMesh); }

private:
    AssetRef<Mesh> replaceWithMesh;
    AssetRef<Mesh> originalMesh;
};

/// Keeps at most one of its objects replaced.
class ReplaceablesManager final : public Component {
public:
    static void Describe(Schema<ReplaceablesManager>& schema) {
        schema.Field("replaceablesObjects", &ReplaceablesManager::replaceablesObjects);
    }

    void ReplaceClosestReplaceable(const Transform& toTransform) const {
        // Restoring the whole list first covers the previous winner too; without it, a change of
        // closest object would leave two replaced. An object in the list needs an `IReplaceable`.
        for (const auto& object : replaceablesObjects) object->Require<IReplaceable>().Restore();
        const auto closest = std::ranges::min_element(replaceablesObjects, {}, [&](const Ref<SceneObject>& object) {
            return Distance(object->GetTransform().Position(), toTransform.Position());
        });
        // For an empty list `min_element` gives the end iterator, which must not be dereferenced.
        // On a tie the earlier entry wins.
        if (closest != replaceablesObjects.end()) (*closest)->Require<IReplaceable>().Replace();
    }

private:
    std::vector<Ref<SceneObject>> replaceablesObjects;
};

class ReplaceClosestReplaceableOnEnable final : public Component {
    void OnEnabled() override {
        if (const auto manager = GetScene().Find<ReplaceablesManager>())
            manager->ReplaceClosestReplaceable(GetTransform());
    }
};

}  // namespace

void RegisterReplaceables(TypeRegistry& types) {
    types.Add<MeshReplaceable, ReplaceablesManager, ReplaceClosestReplaceableOnEnable>();
}

}  // namespace vorn
