/*
 * Turns the solids of a mesh's parts into box colliders when the object is created. A box in line
 * with the mesh's axes goes on the object itself, and one at a slant on a child that carries the
 * rotation, since AddBox gives a collider only a centre and a size.
 */
#include "engine/render/mesh_collision.h"

#include "engine/physics/collider.h"
#include "engine/render/detail/mesh_builder.h"
#include "engine/render/renderer.h"

namespace vorn {
namespace {

/// The box's size along the axes of its mesh; none unless it is turned by right angles only.
std::optional<Vec3> UprightSize(const MeshSolid& solid) {
    // Lets an axis stray by about a quarter of a degree, so that rounding in the rotation does not
    // count as a slant.
    constexpr float kParallel = 0.99999f;
    Vec3 size{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Each column is where one of the box's axes points, and its sign does not matter to a
        // size. A box of (1, 2, 3) turned 90 degrees about Y comes out as (3, 2, 1).
        const Vec3 direction = glm::abs(glm::mat3_cast(solid.rotation)[axis]);
        if (std::max({direction.x, direction.y, direction.z}) < kParallel) return std::nullopt;
        size += glm::round(direction) * solid.size[axis];
    }
    return size;
}

void AddBox(SceneObject& object, Vec3 center, Vec3 size) {
    BoxCollider& box = object.Add<BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
}

}  // namespace

void MeshCollision::OnLoaded(Reader& reader, const Node& fields) {
    if (!Find<MeshRenderer>()) reader.Fault(fields, "expected a MeshRenderer beside the MeshCollision");
}

void MeshCollision::OnCreated() {
    SceneObject& object = GetObject();
    const AssetRef<Mesh>& mesh = object.Require<MeshRenderer>().GetMesh();
    if (!mesh) return;
    for (const MeshSolid& solid : detail::BuildSolids(mesh->Parts())) {
        if (const std::optional<Vec3> size = UprightSize(solid)) {
            AddBox(object, solid.center, *size);
            continue;
        }
        SceneObject& child = GetScene().CreateObject("Solid", &object);
        child.SetTag(object.Tag());
        child.SetLayer(object.GetLayer());
        // The child's own place holds the solid's centre, so its box is centred on 0.
        child.GetTransform().SetLocalPosition(solid.center);
        child.GetTransform().SetLocalRotation(solid.rotation);
        AddBox(child, Vec3{0}, solid.size);
    }
}

}  // namespace vorn
