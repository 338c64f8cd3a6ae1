/*
 * Turns a mesh, a material and a transform into placed surfaces, and does so late. Setters and
 * moves only raise the flags `changed` and `moved`; the work waits until bounds, surfaces or
 * materials are asked for, when `Update` first dresses the surfaces and then places them. Live
 * renderers stand in the list of the world's `Stage`, each knowing its own slot. The mesh and
 * sprite renderers feed this path through `Show`.
 */
#include "engine/render/renderer.h"

#include "engine/render/detail/boxes.h"
#include "engine/render/detail/stage.h"

namespace vorn {
namespace {

// One corner gives the plane for the whole surface, so the surface has to be flat. A normal of (0,
// 0, -1) at z = 5 gives w = 5; a point at z = 3 then yields -3 + 5 = 2, which is in front.
Vec4 FrontOf(const MeshSurface& surface, const Mat4& toWorld) {
    if (surface.occluders.empty()) return Vec4{0};
    const MeshVertex& corner = surface.vertices.front();
    const Vec3 normal = detail::NormalMatrix(toWorld) * corner.normal;
    return {normal, -glm::dot(normal, Vec3{toWorld * Vec4{corner.position, 1}})};
}

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("color", &Renderer::color).Method("SetColor", &Renderer::SetColor);
}

void Renderer::SetMaterial(AssetRef<Material> value) {
    material = std::move(value);
    color.reset();
    changed = true;
}

std::vector<const Material*> Renderer::Materials() {
    std::vector<const Material*> materials;
    for (const PlacedSurface& surface : Surfaces()) {
        if (std::ranges::count(materials, surface.material) == 0) materials.push_back(surface.material);
    }
    return materials;
}

Color Renderer::GetColor() const { return color.value_or(material ? material->GetColor() : Color{}); }

void Renderer::SetColor(const Color& value) {
    color = value;
    changed = true;
}

const Bounds& Renderer::WorldBounds() {
    Update();
    return bounds;
}

std::span<PlacedSurface> Renderer::Surfaces() {
    Update();
    return surfaces;
}

void Renderer::OnEnabled() {
    std::vector<Renderer*>& listed = GetWorld().Get<detail::Stage>().renderers;
    stageSlot = listed.size();
    listed.push_back(this);
    GetTransform().AddMoveListener(*this);
    // Moves made while it was not listening went unnoticed.
    moved = true;
}

void Renderer::OnDisabled() {
    GetTransform().RemoveMoveListener(*this);
    std::vector<Renderer*>& listed = GetWorld().Get<detail::Stage>().renderers;
    // The last renderer fills the gap and learns its new slot, so the list does not keep its
    // order: taking A from A, B, C leaves C, B.
    listed[stageSlot] = listed.back();
    listed[stageSlot]->stageSlot = stageSlot;
    listed.pop_back();
}

// Only a bare pointer to the mesh is kept, so the mesh must outlive its showing. Showing the same
// mesh again keeps the surfaces and their storage.
void Renderer::Show(const Mesh* shown, Vec3 stretch) {
    // The places on the device fit the old mesh only.
    if (std::exchange(shownMesh, shown) != shown) surfaces.clear();
    shownStretch = stretch;
    changed = true;
}

void Renderer::Update() {
    // Dressing comes first, since `Place` fills in the surfaces that `Dress` has made.
    if (changed) Dress();
    // Only a live renderer is told of moves.
    if (changed || moved || !IsLive()) Place();
    changed = false;
    moved = false;
}

void Renderer::Dress() {
    if (!shownMesh) return;
    const std::vector<MeshSurface>& sources = shownMesh->Geometry().surfaces;
    // With parts of wood and of no material, only the second takes the renderer's material; with
    // wood and iron, both do.
    const bool dressesAll = std::ranges::all_of(sources, &MeshSurface::material);
    surfaces.resize(sources.size());
    for (std::size_t index = 0; index < sources.size(); ++index) {
        PlacedSurface& surface = surfaces[index];
        surface.source = &sources[index];
        surface.toWorld = &toWorld;
        const bool open = dressesAll || !surface.source->material;
        surface.material = open && material ? material.Get() : surface.source->material;
        if (!surface.material) surface.material = &GetWorld().Get<detail::Stage>().plainMaterial;
        surface.color = open && color ? *color : surface.material->GetColor();
    }
}

void Renderer::Place() {
    toWorld = GetTransform().LocalToWorld();
    // Scaling the first three columns stretches the mesh along its own axes, before the object's
    // transform acts.
    for (int axis = 0; axis < 3; ++axis) toWorld[axis] *= shownStretch[axis];
    bounds = detail::Transformed(shownMesh ? shownMesh->Geometry().bounds : Bounds{}, toWorld);
    const bool mirrored = detail::Mirrors(toWorld);
    for (PlacedSurface& surface : surfaces) {
        surface.bounds = detail::Transformed(surface.source->bounds, toWorld);
        surface.front = FrontOf(*surface.source, toWorld);
        surface.mirrored = mirrored;
        // This follows a change of material or colour as well as a move, as `Update` places after
        // either.
        surface.storage.stale = true;
    }
}

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Method("SetMesh", &MeshRenderer::SetMesh)
        .Method("SetMaterial", &MeshRenderer::SetMaterial);
}

void MeshRenderer::SetMesh(AssetRef<Mesh> value) {
    mesh = std::move(value);
    Show(mesh.Get());
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("unlit", &SpriteRenderer::unlit);
}

void SpriteRenderer::SetSprite(TextureRef value) {
    sprite = std::move(value);
    picture.ShowPicture(sprite, unlit);
    // Set directly, because `SetMaterial` would drop a colour given to this renderer. `Show`
    // raises `changed` for both.
    material = picture;
    Show(sprite ? GetWorld().Assets().Find<Mesh>("quad").Get() : nullptr, Vec3{size, 1});
}

}  // namespace vorn
