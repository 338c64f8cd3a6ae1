/*
 * Reads anchors and edge sizes from the several shapes that a content node may take, and merges
 * two placements. The readers tell the shapes apart by the number of items first. In a merge a
 * field counts as set once it holds a value, so an explicit `false` or 0 is kept.
 */
#include "engine/ui/placement.h"

namespace vorn {
namespace {

constexpr std::pair<std::string_view, Anchor> kNamedAnchors[]{
    {"TopLeft", Anchor::At(0, 1)},    {"Top", Anchor::At(0.5f, 1)},       {"TopRight", Anchor::At(1, 1)},
    {"Left", Anchor::At(0, 0.5f)},    {"Center", Anchor::At(0.5f, 0.5f)}, {"Right", Anchor::At(1, 0.5f)},
    {"BottomLeft", Anchor::At(0, 0)}, {"Bottom", Anchor::At(0.5f, 0)},    {"BottomRight", Anchor::At(1, 0)},
    {"Fill", {{0, 0}, {1, 1}}},       {"FillTop", {{0, 1}, {1, 1}}},      {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},   {"FillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

void Anchor::Read(Reader& reader, const Node& node, Anchor& anchor) {
    // Tested before `IsList`, since a list of four would otherwise be read as a point.
    if (node.Items().size() == 4) {
        const auto span = reader.Read<Vec4>(node);
        anchor = {{span.x, span.y}, {span.z, span.w}};
        return;
    }
    if (node.IsList()) {
        anchor.min = anchor.max = reader.Read<Vec2>(node);
        return;
    }
    // The names keep the table's order, so the index that is found picks the matching anchor.
    std::array<std::string_view, std::size(kNamedAnchors)> names;
    std::ranges::transform(kNamedAnchors, names.begin(), [](const auto& named) { return named.first; });
    if (const auto index = detail::ReadEnumerator(reader, node, names)) anchor = kNamedAnchors[*index].second;
}

void Edges::Read(Reader& reader, const Node& node, Edges& edges) {
    if (node.Items().size() == 4) {
        const auto sides = reader.Read<Vec4>(node);
        // The top comes second here, unlike in an anchor's span: [1, 2, 3, 4] becomes `leftBottom`
        // (1, 4) and `rightTop` (3, 2).
        edges = {{sides.x, sides.w}, {sides.z, sides.y}};
    } else {
        edges.leftBottom = edges.rightTop = reader.Read<Vec2>(node);
    }
}

void Placement::Describe(Schema<Placement>& schema) {
    schema.Field("anchor", &Placement::anchor)
        .Field("pivot", &Placement::pivot)
        .Field("at", &Placement::at)
        .Field("size", &Placement::size)
        .Field("width", &Placement::width)
        .Field("height", &Placement::height)
        .Field("margin", &Placement::margin)
        .Field("grow", &Placement::grow)
        .Field("inList", &Placement::inList)
        .Field("clips", &Placement::clips);
}

void Placement::FillIn(const Placement& other) {
    const auto fill = [&](auto... members) {
        ((this->*members = this->*members ? this->*members : other.*members), ...);
    };
    // Must run before `size` is filled in, and only when it is unset: as `width` goes before
    // `size`, a width of 200 from `other` would override an own size of [100, 50].
    if (!size) fill(&Placement::width, &Placement::height);
    fill(&Placement::anchor, &Placement::pivot, &Placement::at, &Placement::size, &Placement::margin, &Placement::grow,
         &Placement::inList, &Placement::clips);
}

}  // namespace vorn
