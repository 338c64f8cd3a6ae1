/*
 * Turns a tree of parts into triangles grouped by surface, or into plain boxes for collision.
 * BuildMesh and BuildSolids both walk the tree with ForEachShape, which gathers transform,
 * material, tint and solidity on the way down and hands over one shape copy at a time. For
 * triangles, MeshBuilder moves the patches of each copy into mesh space and keeps them as pieces
 * until Finish merges them. For collision, BoxesOf fills or encloses the shape with boxes and
 * SolidOf takes them to mesh space. CutBox and StepsOf serve both paths, so cut walls and stairs
 * start from the same boxes in each.
 */
#include "engine/render/detail/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "engine/render/detail/boxes.h"
#include "engine/render/detail/shapes.h"
#include "engine/render/mesh.h"

namespace vorn::detail {
namespace {

using Shape = MeshPart::Shape;

/// A face hides things if both its sides and its area reach these, in metres.
constexpr float kMinOccluderSide = 0.3f;
constexpr float kMinOccluderArea = 0.5f;
constexpr float kSmooth = 179;
/// A shape whose longest side is shorter than this is no obstacle.
constexpr float kMinSolidSide = 0.2f;
constexpr float kSlopeThickness = 0.05f;
constexpr int kSlopeSupports = 6;

/// More sides for what is wider, since only there they show.
int SegmentsFor(const MeshPart& part, float diameter) {
    if (part.segments > 0) return part.segments;
    if (diameter < 0.06f) return 6;
    if (diameter < 0.15f) return 8;
    return diameter < 0.8f ? 12 : 20;
}

/// Adds the points of a circle from one angle to another, in degrees from the +radius direction towards +y.
void AddArc(std::vector<Vec2>& profile, Vec2 center, Vec2 radii, Vec2 degrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            glm::radians(Lerp(degrees.x, degrees.y, static_cast<float>(step) / static_cast<float>(steps)));
        profile.push_back(center + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
}

/// The outline of a round shape whose width is `size.x`, as (radius, y) points.
std::vector<Vec2> ProfileOf(const MeshPart& part, Vec3 size, int segments) {
    const float radius = size.x * 0.5f;
    const float top = size.y * 0.5f;
    const int quarter = std::max(segments / 4, 2);
    std::vector<Vec2> profile;
    if (part.shape == Shape::Sphere) {
        AddArc(profile, {0, 0}, {radius, top}, {-90, 90}, quarter * 2);
    } else if (part.shape == Shape::Capsule) {
        // A capsule lower than it is wide gets flattened caps instead of overlapping ones. At 1
        // wide and 2 high the caps are 0.5 high around y = -0.5 and 0.5; at 0.6 high they shrink
        // to 0.3 and share one centre.
        const float cap = std::min(radius, top);
        AddArc(profile, {0, cap - top}, {radius, cap}, {-90, 0}, quarter);
        AddArc(profile, {0, top - cap}, Vec2{radius * part.taper, cap}, {0, 90}, quarter);
    } else if (part.shape == Shape::Torus) {
        // Half the height is the radius of the tube, and the ring is drawn in by as much so that
        // the outside still measures `size.x`: 1 wide and 0.2 high gives a tube of 0.1 around a
        // ring of 0.4.
        AddArc(profile, {radius - top, 0}, Vec2{top}, {-180, 180}, quarter * 2 + 2);
    } else {
        const float topRadius = part.shape == Shape::Cone ? 0 : radius * part.taper;
        profile = {{0, -top}, {radius, -top}, {topRadius, top}, {0, top}};
    }
    return profile;
}

void AddRoundShape(ShapeBuilder& shapes, const MeshPart& part, Vec3 size) {
    const int segments = SegmentsFor(part, std::max(size.x, size.z));
    // The profile only knows the width, so the depth comes from stretching z: 2 wide and 1 deep
    // gives 0.5. The lower limit keeps a width of 0 from dividing by zero.
    ShapeBuilder::Spin spin{
        .segments = segments, .degrees = part.arc, .scale = {1, 1, size.z / std::max(size.x, 1e-6f)}};
    if (part.shape != Shape::Cylinder && part.shape != Shape::Cone) spin.creaseAngle = kSmooth;
    shapes.AddLathe(ProfileOf(part, size, segments), spin);
}

std::vector<Bounds> StepsOf(Vec3 size, int count) {
    const Vec3 start = size * -0.5f;
    const Vec3 step = size / static_cast<float>(count);
    std::vector<Bounds> steps;
    for (int index = 0; index < count; ++index) {
        const auto number = static_cast<float>(index);
        steps.push_back(
            {start + Vec3{0, 0, step.z * number}, start + Vec3{size.x, step.y * (number + 1), step.z * (number + 1)}});
    }
    return steps;
}

/// What is left of `box` without `hole`: up to six boxes, the tall ones first so that walls split into piers.
void Subtract(Bounds box, const Bounds& hole, std::vector<Bounds>& rest) {
    if (Volume(Common(box, hole)) < 1e-9f) {
        rest.push_back(box);
        return;
    }
    constexpr float kSliver = 1e-4f;
    // Each slice cut off also shrinks `box`, so later slices do not overlap earlier ones, and what
    // is left at the end is the part to remove. A doorway 1 wide and 2 high through the middle of
    // a wall 4 wide and 3 high leaves two full-height piers of 1.5, then a lintel of 1 by 1.
    for (const int axis : {0, 2, 1}) {
        if (hole.min[axis] > box.min[axis] + kSliver) {
            rest.push_back(box);
            rest.back().max[axis] = box.min[axis] = hole.min[axis];
        }
        if (hole.max[axis] < box.max[axis] - kSliver) {
            rest.push_back(box);
            rest.back().min[axis] = box.max[axis] = hole.max[axis];
        }
    }
}

/// The boxes that remain of a box part after its cuts, around its own centre.
std::vector<Bounds> CutBox(const MeshPart& part) {
    std::vector<Bounds> boxes{Bounds::Around(Vec3{0}, part.size)};
    for (const MeshPart::Cut& cut : part.cuts) {
        // Cuts are given in the space that holds `part.position`. Only the position is taken off,
        // so in a rotated or scaled part the cuts turn and stretch with it.
        const Bounds hole{cut.box.min - part.position, cut.box.max - part.position};
        std::vector<Bounds> rest;
        for (const Bounds& box : boxes) Subtract(box, hole, rest);
        boxes = std::move(rest);
    }
    return boxes;
}

void AddShape(ShapeBuilder& shapes, const MeshPart& part) {
    const Vec3 size = part.size;
    switch (*part.shape) {
        case Shape::Box:
            if (part.bevel > 0 && part.cuts.empty()) return shapes.AddBevelledBox(size, part.bevel);
            for (const Bounds& box : CutBox(part)) shapes.AddBox(box.min, box.max);
            return;
        case Shape::Quad:
            return shapes.AddQuad(Vec2{size});
        case Shape::Wedge:
            return shapes.AddWedge(size);
        case Shape::Stairs:

            for (const Bounds& step : StepsOf(size, part.steps)) shapes.AddBox(step.min, step.max);
            return;
        case Shape::Extrusion:
            return shapes.AddExtrusion(part.points, part.depth);
        case Shape::Lathe: {
            float radius = 0;
            for (const Vec2& point : part.points) radius = std::max(radius, point.x);
            return shapes.AddLathe(part.points, {.segments = SegmentsFor(part, radius * 2), .degrees = part.arc});
        }
        case Shape::Cylinder:
        case Shape::Cone:
        case Shape::Sphere:
        case Shape::Capsule:
        case Shape::Torus:
            return AddRoundShape(shapes, part, size);
    }
}

/// The transforms of all the copies that a part's repeats and mirror make.
std::vector<Mat4> CopiesOf(const MeshPart& part) {
    std::vector<Mat4> copies{Mat4{1}};
    for (const MeshPart::Repeat& repeat : part.repeats) {
        // The number is fixed before the loop because `copies` grows within it. Each repeat
        // multiplies what is there, so counts of 3 and 2 give 6 copies, and a count of 1 or less
        // adds none.
        const std::size_t originals = copies.size();
        for (int number = 1; number < repeat.count; ++number) {
            const auto times = static_cast<float>(number);
            const Mat4 move =
                glm::translate(Mat4{1}, repeat.step * times) * glm::mat4_cast(FromEuler(repeat.turn * times));
            for (std::size_t index = 0; index < originals; ++index) copies.push_back(move * copies[index]);
        }
    }
    // The letters of the enumerator's name are the axes, so names other than None may only hold X,
    // Y and Z. Each letter doubles the copies, mirrored ones included: two letters turn 6 copies
    // into 24.
    const std::string_view mirrorAxes = part.mirror == MeshPart::Mirror::None ? "" : EnumName(part.mirror);
    for (const char axis : mirrorAxes) {
        Mat4 flip{1};
        flip[axis - 'X'][axis - 'X'] = -1;
        for (std::size_t index = 0, originals = copies.size(); index < originals; ++index) {
            copies.push_back(flip * copies[index]);
        }
    }
    return copies;
}

/// What a part takes over from the groups around it.
struct Context {
    Mat4 toMesh{1};
    const Material* material = nullptr;
    Color tint;
    bool solid = true;
};

/// Calls `visit(part, context)` for each copy of each primitive shape.
template <class Visit>
void ForEachShape(std::span<const MeshPart> parts, const Context& outer, const Visit& visit) {
    for (const MeshPart& part : parts) {
        // The part is scaled, then turned, then moved. Its copies are applied after that, so
        // repeats and mirrors work around the parent's origin and not the part's own centre.
        const Mat4 local =
            glm::scale(glm::translate(Mat4{1}, part.position) * glm::mat4_cast(part.rotation), part.scale);
        for (const Mat4& copy : CopiesOf(part)) {
            const Context context{outer.toMesh * copy * local, part.material ? part.material.Get() : outer.material,
                                  outer.tint * part.tint, outer.solid && part.solid};
            // A part may have a shape, children and a mesh all at once, and each takes over its
            // context. A mesh must not contain itself by any path, as only running out of parts
            // ends the recursion.
            if (part.shape) visit(part, context);
            ForEachShape(part.parts, context, visit);
            if (part.mesh) ForEachShape(part.mesh->Parts(), context, visit);
        }
    }
}

/// The boxes, along a shape's own axes, that fill it or hold it.
std::vector<Bounds> BoxesOf(const MeshPart& part) {
    switch (*part.shape) {
        case Shape::Box:
            return CutBox(part);
        case Shape::Quad:
            return {};
        case Shape::Stairs:
            return StepsOf(part.size, part.steps);
        case Shape::Wedge: {
            // Steps that stay under the slope, and keep its sides closed.
            std::vector<Bounds> steps = StepsOf(part.size, kSlopeSupports);
            // Taking off one step's height puts each top level with the slope at the step's low
            // edge, and the rest makes room for the slab. For a wedge 0.6 high the tops lie at
            // -0.05, 0.05, 0.15 and so on above the base, up to 0.45; the first is then dropped.
            for (Bounds& step : steps) step.max.y -= part.size.y / kSlopeSupports + kSlopeThickness;
            std::erase_if(steps, [](const Bounds& step) { return step.max.y <= step.min.y; });
            return steps;
        }
        case Shape::Lathe:
        case Shape::Extrusion: {
            if (part.points.empty()) return {};
            Bounds box = Bounds::Around({part.points.front(), 0}, Vec3{0});
            for (const Vec2& point : part.points) box.Include({point, 0});
            if (part.shape == Shape::Extrusion) return {Bounds::Around(box.Center(), {Vec2{box.Size()}, part.depth})};
            // The outline counts as swept all the way round, whatever the part's arc, so the
            // greatest radius reaches to both sides in x and z.
            return {{{-box.max.x, box.min.y, -box.max.x}, {box.max.x, box.max.y, box.max.x}}};
        }
        default:
            return {Bounds::Around(Vec3{0}, part.size)};
    }
}

// The length of each matrix column is the scale along that axis, and goes into the size because
// the rotation cannot hold it. A mirrored matrix needs no special care, since a box looks the same
// when flipped.
MeshSolid SolidOf(const Bounds& box, const Mat4& toMesh) {
    const glm::mat3 axes{toMesh};
    return {.center = Vec3{toMesh * Vec4{box.Center(), 1}},
            .rotation = Facing(axes[2], axes[1]),
            .size = box.Size() * Vec3{Length(axes[0]), Length(axes[1]), Length(axes[2])}};
}

/// A slab whose top is the slope of a wedge.
MeshSolid SlopeOf(Vec3 size, const Mat4& toMesh) {
    const Vec3 rise{0, size.y, size.z};
    // The slab hangs half its thickness below the centre so that its top, once turned, runs
    // through the middle of the wedge. A rise of 3 over a depth of 4 makes it 5 long.
    const Bounds slab = Bounds::Around(kUp * (kSlopeThickness * -0.5f), {size.x, kSlopeThickness, Length(rise)});
    return SolidOf(slab, toMesh * glm::mat4_cast(Facing(rise)));
}

class MeshBuilder {
public:
    void AddPart(const MeshPart& part, const Context& context) {
        const Vec3 origin{context.toMesh[3]};
        const auto along = [&](int axis) { return glm::dot(origin, Normalized(Vec3{context.toMesh[axis]})); };
        ShapeBuilder shapes{{along(0), along(1), along(2)}};
        AddShape(shapes, part);
        for (const Patch& patch : shapes.Patches()) {
            AddPatch(patch, context, false);
            if (part.twoSided) AddPatch(patch, context, true);
        }
    }

    /// Sorts the pieces into surfaces, by material and by the cell of a grid laid over the whole mesh. Large faces are
    /// also sorted by their plane, so that one side of a wall does not pay for the lamps of the other.
    MeshGeometry Finish() {
        MeshGeometry geometry;
        if (pieces.empty()) return geometry;
        geometry.bounds = pieces.front().bounds;
        for (const MeshSurface& piece : pieces) geometry.bounds = Joined(geometry.bounds, piece.bounds);

        const Vec3 size = glm::max(geometry.bounds.Size(), 1e-3f);
        const Vec3 cells = glm::ceil(size / kTileSize);
        std::map<std::tuple<const Material*, float, float, float, std::array<long, 4>>, std::size_t> surfaceAt;
        for (const MeshSurface& piece : pieces) {
            // A piece goes whole into the cell of its centre. With 3 cells, a centre right on the
            // far side computes as cell 3 and is pulled back to 2.
            const Vec3 cell =
                glm::min(glm::floor((piece.bounds.Center() - geometry.bounds.min) / size * cells), cells - 1.0f);
            const auto [entry, isNew] = surfaceAt.try_emplace({piece.material, cell.x, cell.y, cell.z, PlaneOf(piece)},
                                                              geometry.surfaces.size());
            if (isNew) geometry.surfaces.push_back({.material = piece.material, .bounds = piece.bounds});
            Merge(geometry.surfaces[entry->second], piece);
        }
        return geometry;
    }

private:
    void AddPatch(const Patch& patch, const Context& context, bool back) {
        if (patch.indices.empty()) return;
        MeshSurface piece{.material = context.material, .vertices = patch.vertices, .indices = patch.indices};
        const glm::mat3 toMeshNormal = NormalMatrix(context.toMesh) * (back ? -1.0f : 1.0f);
        for (MeshVertex& vertex : piece.vertices) {
            vertex.position = Vec3{context.toMesh * Vec4{vertex.position, 1}};
            vertex.normal = Normalized(toMeshNormal * vertex.normal);
            vertex.tint = context.tint;
        }
        // Mirroring turns the winding round and so does showing the back, so the two cancel out.
        // Reversing the whole list reverses each triangle as well.
        if (Mirrors(context.toMesh) != back) std::ranges::reverse(piece.indices);
        piece.bounds = Bounds::Around(piece.vertices.front().position, Vec3{0});
        for (const MeshVertex& vertex : piece.vertices) piece.bounds.Include(vertex.position);
        if (patch.isConvexQuad) AddOccluder(piece);
        pieces.push_back(std::move(piece));
    }

    static void AddOccluder(MeshSurface& piece) {
        const std::vector<MeshVertex>& corners = piece.vertices;
        Face face{corners[0].position, corners[1].position, corners[2].position, corners[3].position};
        const float width = Distance(face[0], face[1]);
        const float height = Distance(face[1], face[2]);
        if (std::min(width, height) < kMinOccluderSide || width * height < kMinOccluderArea) return;
        // Puts the corners in the order whose cross product agrees with the normal, which mirrored
        // and back patches upset. OcclusionBuffer skips faces whose cross product points away from
        // the eye.
        if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), corners[0].normal) < 0)
            std::ranges::reverse(face);
        piece.occluders.push_back(face);
    }

    /// Rounded to centimetres, and the same for all pieces that are not large faces.
    static std::array<long, 4> PlaneOf(const MeshSurface& piece) {
        if (piece.occluders.empty()) return {};
        const MeshVertex& corner = piece.vertices.front();
        // A wall at x = 2.5 facing +x gives 100, 0, 0, 250, and its other side -100, 0, 0, -250,
        // so the two land in different surfaces.
        const Vec4 plane = Vec4{corner.normal, glm::dot(corner.normal, corner.position)} * 100.0f;
        return {std::lround(plane.x), std::lround(plane.y), std::lround(plane.z), std::lround(plane.w)};
    }

    static void Merge(MeshSurface& surface, const MeshSurface& piece) {
        // Taken before the vertices are appended: with 4 already there, a piece's indices 0, 1, 2
        // become 4, 5, 6.
        const auto base = static_cast<std::uint32_t>(surface.vertices.size());
        for (const std::uint32_t index : piece.indices) surface.indices.push_back(base + index);
        surface.vertices.insert(surface.vertices.end(), piece.vertices.begin(), piece.vertices.end());
        surface.occluders.insert(surface.occluders.end(), piece.occluders.begin(), piece.occluders.end());
        surface.bounds = Joined(surface.bounds, piece.bounds);
    }

    std::vector<MeshSurface> pieces;
};

}  // namespace

MeshGeometry BuildMesh(std::span<const MeshPart> parts) {
    MeshBuilder builder;
    ForEachShape(parts, {}, [&](const MeshPart& part, const Context& context) { builder.AddPart(part, context); });
    return builder.Finish();
}

std::vector<MeshSolid> BuildSolids(std::span<const MeshPart> parts) {
    std::vector<MeshSolid> solids;
    ForEachShape(parts, {}, [&](const MeshPart& part, const Context& context) {
        if (!context.solid) return;
        for (const Bounds& box : BoxesOf(part)) solids.push_back(SolidOf(box, context.toMesh));
        if (part.shape == Shape::Wedge) solids.push_back(SlopeOf(part.size, context.toMesh));
    });
    // Only what is small in all three directions goes, with scale counted in. A knob of 0.1 each
    // way is dropped; a rail 0.05 thick and 1 long stays.
    std::erase_if(solids,
                  [](const MeshSolid& solid) { return glm::all(glm::lessThan(solid.size, Vec3{kMinSolidSide})); });
    return solids;
}

}  // namespace vorn::detail
