#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace vorn {

class Material;

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    /// Its place on the surface in metres, for textures that repeat.
    Vec2 metres{};
    /// Its place from 0 to 1 across its face, for pictures.
    Vec2 fitted{};
    Color tint{1, 1, 1, 1};
};

/// Four corners in one plane, clockwise as seen from the front.
using Face = std::array<Vec3, 4>;

/// Triangles of one material that lie close together: the unit of culling and lighting.
struct MeshSurface {
    /// Null for the parts that leave the choice to their renderer.
    const Material* material = nullptr;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Its faces that are large enough to hide other things. A surface with any has no others, and they lie in one
    /// plane.
    std::vector<Face> occluders;
    Bounds bounds;
};

/// A box that stands for a part of a mesh in collisions.
struct MeshSolid {
    Vec3 center;
    Quat rotation;
    Vec3 size;
};

/// The triangles of a mesh.
struct MeshGeometry {
    std::vector<MeshSurface> surfaces;
    Bounds bounds;
};

}  // namespace vorn
