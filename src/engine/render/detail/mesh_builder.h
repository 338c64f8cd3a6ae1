#pragma once

#include <span>

#include "engine/render/mesh_geometry.h"
#include "engine/render/mesh_part.h"

namespace vorn::detail {

/// Turns parts into triangles.
MeshGeometry BuildMesh(std::span<const MeshPart> parts);

/// The boxes that `MeshCollision` makes of the parts.
std::vector<MeshSolid> BuildSolids(std::span<const MeshPart> parts);

}  // namespace vorn::detail
