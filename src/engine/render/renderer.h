#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vorn {

/// A surface of a mesh as one renderer shows it.
struct PlacedSurface {
    /// Where its vertices are kept on the device.
    struct Storage {
        std::uint32_t generation = 0;
        std::uint32_t firstVertex = 0;
        bool stale = true;
    };

    const MeshSurface* source = nullptr;
    const Material* material = nullptr;
    const Mat4* toWorld = nullptr;
    Color color;
    Bounds bounds;
    /// For a large face, its plane, positive in front; zero for any other surface.
    Vec4 front;
    bool mirrored = false;
    Storage storage;
};

/// Shows a lit mesh while it is live. Its material and colour go to the parts that name no material of their own, or to
/// all parts when every one does. One that does not move or change costs a frame nothing but a test of its bounds.
class Renderer : public Component, private MoveListener {
public:
    static void Describe(Schema<Renderer>& schema);

    const AssetRef<Material>& GetMaterial() const { return material; }
    /// Also takes back a colour that was set.
    void SetMaterial(AssetRef<Material> value);
    /// Every material that it shows, each once.
    std::vector<const Material*> Materials();

    /// The material's colour, until this renderer is given one of its own.
    Color GetColor() const;
    void SetColor(const Color& value);

    const Bounds& WorldBounds();
    std::span<PlacedSurface> Surfaces();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Shows `shown`, stretched along its own axes; nothing when it is null.
    void Show(const Mesh* shown, Vec3 stretch = Vec3{1});

    AssetRef<Material> material;

private:
    void OnMoved(Transform&) override { moved = true; }
    void Update();
    void Dress();
    void Place();

    std::optional<Color> color;
    const Mesh* shownMesh = nullptr;
    Vec3 shownStretch{1};
    std::vector<PlacedSurface> surfaces;
    Mat4 toWorld{1};
    Bounds bounds;
    std::size_t stageSlot = 0;
    bool changed = true;
    bool moved = true;
};

class MeshRenderer final : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const AssetRef<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(AssetRef<Mesh> value);

private:
    void OnLoaded(Reader&, const Node&) override { Show(mesh.Get()); }

    AssetRef<Mesh> mesh;
};

/// A picture that stands in the world, seen from its object's -Z side.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const TextureRef& GetSprite() const { return sprite; }
    void SetSprite(TextureRef value);

private:
    void OnInjected() override { SetSprite(sprite); }

    TextureRef sprite;
    Vec2 size{1};
    bool unlit = false;
    Material picture;
};

}  // namespace vorn
