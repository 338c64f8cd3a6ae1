/*
 * Reads a mesh from content, limits how many primitive shapes it may come to, and builds its
 * triangles when they are first asked for. Names of unit shapes are turned into ordinary content
 * and take the same path through Read.
 */
#include "engine/render/mesh.h"

#include "engine/render/detail/mesh_builder.h"

namespace vorn {
namespace {

constexpr double kMaxShapes = 20'000;
constexpr std::array<std::string_view, 6> kUnitShapes{"box", "quad", "wedge", "cylinder", "cone", "sphere"};

}  // namespace

void Mesh::Read(Reader& reader, const Node& node, Mesh& mesh) {
    if (node.IsMap()) {
        mesh.parts = {reader.Read<MeshPart>(node)};
    } else {
        reader.Read(node, mesh.parts);
    }
    mesh.shapeCount = CountShapes(mesh.parts);
    if (mesh.shapeCount <= kMaxShapes) return;
    // An infinite count is over the limit too, so one test finds both faults. The parts are then
    // dropped, which leaves an empty mesh with a count to match.
    reader.Fault(node, std::isinf(mesh.shapeCount) ? "the mesh holds itself"
                                                   : fmt::format("the mesh has more than {} shapes", kMaxShapes));
    mesh.parts.clear();
    mesh.shapeCount = 0;
}

void Mesh::FromName(Reader& reader, const Node& name, Mesh& mesh) {
    // An unknown name never reaches Read, and the count must not stay infinite, or each mesh that
    // uses this one would seem to hold itself.
    mesh.shapeCount = 0;
    if (std::ranges::count(kUnitShapes, name.Text()) == 0) return reader.Expected(name, "the name of a Mesh");
    // The name `box` becomes the map {box: 1}.
    Read(reader, Node::Map({{name, Node::Scalar("1")}}, name.GetPlace()), mesh);
}

const MeshGeometry& Mesh::Geometry() const {
    if (!geometry) geometry = detail::BuildMesh(parts);
    return *geometry;
}

double Mesh::CountShapes(std::span<const MeshPart> parts) {
    double total = 0;
    for (const MeshPart& part : parts) {
        // A part counts as at least 1, so that repeats of an empty group add up as well. A group
        // of 3 boxes with repeats of 10 and 4, mirrored in XZ, counts 3 * 10 * 4 * 4 = 480.
        double count = std::max(1.0, CountShapes(part.parts) + (part.mesh ? part.mesh->shapeCount : 0));
        for (const MeshPart::Repeat& repeat : part.repeats) count *= std::max(repeat.count, 1);
        if (part.mirror != MeshPart::Mirror::None) count *= part.mirror == MeshPart::Mirror::XZ ? 4 : 2;
        total += count;
    }
    return total;
}

}  // namespace vorn
