#pragma once

#include "engine/render/mesh_geometry.h"
#include "engine/render/mesh_part.h"

namespace vorn {

/// A compound of primitive shapes: in content one part, or a list of them. The name of a shape alone, such as `box` or
/// `sphere`, is that shape one metre across.
class Mesh final : public Asset {
public:
    static void Read(Reader& reader, const Node& node, Mesh& mesh);
    static void FromName(Reader& reader, const Node& name, Mesh& mesh);

    std::span<const MeshPart> Parts() const { return parts; }
    /// Built at the first call.
    const MeshGeometry& Geometry() const;

private:
    /// Counts with all their copies, as a real number since repeats of repeats would overflow any other.
    static double CountShapes(std::span<const MeshPart> parts);

    std::vector<MeshPart> parts;
    /// Endless while the mesh is being read, which is how one that holds itself is found out.
    double shapeCount = std::numeric_limits<double>::infinity();
    mutable std::optional<MeshGeometry> geometry;
};

}  // namespace vorn
