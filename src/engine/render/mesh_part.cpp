/*
 * Reads one part of a mesh and brings the different ways of writing it to a single form: a size
 * about a centre, or a list of points. The fields are read first into a WrittenPart, then the
 * shape's measures are worked out, then the base and the repeats, and the result is checked before
 * its MeshPart half is handed over. That order matters, since the base needs the final size and
 * rotation, and the check needs all of them.
 */
#include "engine/render/mesh_part.h"

#include "engine/render/mesh.h"

namespace vorn {
namespace {

using Shape = MeshPart::Shape;

/// In the order of `Shape`.
constexpr std::array<std::string_view, 11> kShapeKeys{"box",    "quad",    "wedge", "stairs", "cylinder", "cone",
                                                      "sphere", "capsule", "torus", "lathe",  "extrusion"};
constexpr int kMaxDivisions = 64;
constexpr std::size_t kMaxPoints = 256;

/// A part as it is written: with the keys whose meaning depends on the others.
struct WrittenPart : MeshPart {
    static void Describe(Schema<WrittenPart>& schema) {
        schema.Base<MeshPart>()
            .Field("base", &WrittenPart::base)
            .Field("thickness", &WrittenPart::thickness)
            .Field("repeat", &WrittenPart::repeat);
        // All shape keys store their value in the same `measures`, whose form depends on the
        // shape. Which key it was is not kept here; ReadShape finds out from the node.
        for (const std::string_view key : kShapeKeys) schema.Field(key, &WrittenPart::measures);
    }

    Node measures;
    std::optional<Vec3> base;
    float thickness = 0;
    Node repeat;
};

// Tells [[0, 0, 0], [1, 2, 3]] from the plain pair [1, 2]. Only the first item is tested; the
// second is left to the reader of the points.
bool IsTwoPoints(const Node& node) { return node.Items().size() == 2 && node.Items()[0].IsList(); }

/// From one point to another: opposite corners, or with a thickness the two ends of a rod along the shape's Y axis.
void ReadSpan(Reader& reader, WrittenPart& part) {
    const Vec3 from = reader.Read<Vec3>(part.measures.Items()[0]);
    const Vec3 to = reader.Read<Vec3>(part.measures.Items()[1]);
    // Added to what `at` gave, so `at` shifts the whole span.
    part.position += (from + to) * 0.5f;
    part.size = to - from;
    if (part.thickness > 0) {
        // Applied from right to left: the part's own rotation first, then the Y axis is tipped
        // onto the forward line, then that line is turned towards the far end. From [0, 0, 0] to
        // [0, 0, 4] with a thickness of 0.2, the centre is (0, 0, 2) and the size (0.2, 4, 0.2).
        part.rotation = Facing(to - from) * AroundAxis(kRight, 90) * part.rotation;
        part.size = {part.thickness, Distance(from, to), part.thickness};
    }
}

void ReadMeasures(Reader& reader, WrittenPart& part) {
    const Node& node = part.measures;
    if (part.shape == Shape::Lathe || part.shape == Shape::Extrusion) {
        reader.Read(node, part.points);
        // Two points make a line to turn about an axis, but an outline needs three to enclose an
        // area.
        const std::size_t least = part.shape == Shape::Lathe ? 2 : 3;
        if (part.points.size() < least || part.points.size() > kMaxPoints) {
            reader.Expected(node, fmt::format("{} to {} points", least, kMaxPoints));
        }
    } else if (IsTwoPoints(node)) {
        ReadSpan(reader, part);
    } else if (node.Items().size() == 2) {
        const Vec2 widthAndHeight = reader.Read<Vec2>(node);
        // A pair is width and height, and the depth repeats the width: [1, 2] gives (1, 2, 1).
        part.size = {widthAndHeight, widthAndHeight.x};
    } else {
        reader.Read(node, part.size);
    }
    // Corners may come in either order. From [1, 0, 0] to [0, 2, 3] the difference is (-1, 2, 3),
    // and the size has to be (1, 2, 3).
    part.size = glm::abs(part.size);
}

void ReadShape(Reader& reader, const Node& node, WrittenPart& part) {
    int kinds = node.Find("parts") || node.Find("mesh") ? 1 : 0;
    for (std::size_t index = 0; index < kShapeKeys.size(); ++index) {
        if (!node.Find(kShapeKeys[index])) continue;
        // The index is the enum value, so a new shape must be put at the same place in
        // `kShapeKeys` and in `Shape`.
        part.shape = static_cast<Shape>(index);
        ++kinds;
    }
    if (kinds != 1) {
        reader.Fault(node, fmt::format("expected exactly one of {}, parts, mesh", fmt::join(kShapeKeys, ", ")));
    } else if (part.shape) {
        ReadMeasures(reader, part);
    }
}

void Check(Reader& reader, const Node& node, const MeshPart& part) {
    const auto require = [&](bool holds, std::string_view what) {
        if (!holds) reader.Fault(node, fmt::format("expected {}", what));
    };
    require(part.steps >= 1 && part.steps <= kMaxDivisions, fmt::format("1 to {} steps", kMaxDivisions));
    // 0 passes because it leaves the number to be chosen by size.
    require(part.segments == 0 || (part.segments >= 3 && part.segments <= kMaxDivisions),
            fmt::format("3 to {} segments", kMaxDivisions));
    // Runs on the finished part, so a rotation that came from a span with a thickness counts as
    // well.
    require(part.cuts.empty() || (part.shape == Shape::Box && part.rotation == Quat{} && part.scale == Vec3{1}),
            "cuts only in a box without a rotation or scale of its own");
    require(std::ranges::all_of(part.repeats, [](const MeshPart::Repeat& repeat) { return repeat.count >= 1; }),
            "a count of at least 1");
}

}  // namespace

void MeshPart::Cut::Read(Reader& reader, const Node& node, Cut& cut) {
    if (!IsTwoPoints(node)) return reader.Expected(node, "two opposite corners");
    // Starts as a box of no size at the first corner and grows to take in the second, so the
    // corners may come in any order.
    cut.box = Bounds::Around(reader.Read<Vec3>(node.Items()[0]), Vec3{0});
    cut.box.Include(reader.Read<Vec3>(node.Items()[1]));
}

void MeshPart::Repeat::Describe(Schema<Repeat>& schema) {
    schema.Required("count", &Repeat::count).Field("step", &Repeat::step).Field("turn", &Repeat::turn);
}

void MeshPart::Describe(Schema<MeshPart>& schema) {
    schema.Field("parts", &MeshPart::parts)
        .Field("mesh", &MeshPart::mesh)
        .Field("at", &MeshPart::position)
        .Field("rotation", &MeshPart::rotation)
        .Field("scale", &MeshPart::scale)
        .Field("mirror", &MeshPart::mirror)
        .Field("material", &MeshPart::material)
        .Field("tint", &MeshPart::tint)
        .Field("twoSided", &MeshPart::twoSided)
        .Field("solid", &MeshPart::solid)
        .Field("cuts", &MeshPart::cuts)
        .Field("bevel", &MeshPart::bevel)
        .Field("taper", &MeshPart::taper)
        .Field("arc", &MeshPart::arc)
        .Field("depth", &MeshPart::depth)
        .Field("steps", &MeshPart::steps)
        .Field("segments", &MeshPart::segments);
}

void MeshPart::Read(Reader& reader, const Node& node, MeshPart& part) {
    if (!node.IsMap()) return reader.Expected(node, "a part such as {box: [1, 2, 1]}");
    WrittenPart written;
    reader.ReadFields(node, written);
    ReadShape(reader, node, written);
    if (written.base) {
        // A lathe, an extrusion and a group have no centre to lift, so their `base` moves their
        // origin itself.
        const bool centred = written.shape && written.points.empty();
        // Half the scaled height: a size of 2 with a scale of 1.5 rises by 1.5, which puts the
        // underside on the base.
        const float rise = centred ? written.size.y * written.scale.y * 0.5f : 0;
        // The rise follows the part's own rotation, so a tilted part still has the middle of its
        // underside on the base.
        written.position += *written.base + written.rotation * (kUp * rise);
    }
    // A single repeat may be written without a list around it.
    if (written.repeat.IsMap()) {
        written.repeats = {reader.Read<Repeat>(written.repeat)};
    } else {
        reader.Read(written.repeat, written.repeats);
    }
    Check(reader, node, written);
    // Moves only the MeshPart half; `measures`, `base`, `thickness` and `repeat` have done their
    // work and are dropped.
    part = std::move(written);
}

}  // namespace vorn
