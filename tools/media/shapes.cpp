/*
 * Turns the figure that a layer names into a function from a point of the picture to its coverage.
 * `ReadFigure` picks a reader, which yields a signed distance and a bounding box; `ReadShape` then
 * reads the modifiers and packs everything into the returned pattern. That pattern holds copies,
 * so it does not depend on the fields once they have been read. When it is called, a point goes
 * from fractions of the picture to page units, is turned back for each copy of the figure, and the
 * smallest distance found becomes a soft edge.
 */
#include "media/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn::media {
namespace {

constexpr float kPageHeight = 100;
constexpr Range kCoordinates{-1000, 1000};
constexpr Range kLengths{0, 1000};
constexpr std::size_t kMostPoints = 256;
// Keeps divisors away from 0, for path edges without length and for the centre of a circle.
constexpr float kTiny = 1e-4F;

/// A figure as its signed distance (negative inside), and a box round it that spares most pixels the sum.
struct Figure {
    std::function<float(glm::vec2)> distance;
    glm::vec2 low;
    glm::vec2 high;
};

// The list is held to between `fewest` and `most` items, which is why callers index the result
// without checking its size.
std::vector<float> ReadNumbers(const Value& list, std::size_t fewest, std::size_t most) {
    std::vector<float> numbers;
    for (const Value& item : list.List(fewest, most)) numbers.push_back(item.Number(kCoordinates));
    return numbers;
}

glm::vec2 ReadPoint(const Value& value) {
    const std::vector<float> numbers = ReadNumbers(value, 2, 2);
    return {numbers[0], numbers[1]};
}

// Since y grows downwards on the page, 0 degrees points right and 90 degrees points down, so
// growing angles turn clockwise.
glm::vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// Cuts corners until the path reads as a curve. An open path keeps its ends.
std::vector<glm::vec2> Rounded(std::vector<glm::vec2> points, bool closed) {
    // Each pass doubles the number of points, so three passes turn 256 points into 2048.
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::vector<glm::vec2> cut;
        if (!closed) cut.push_back(points.front());
        // A closed path also cuts the edge from its last point back to its first, hence the
        // modulo. An edge from (0, 0) to (4, 0) leaves (1, 0) and (3, 0).
        for (std::size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
            const glm::vec2 next = points[(i + 1) % points.size()];
            cut.push_back(glm::mix(points[i], next, 0.25F));
            cut.push_back(glm::mix(points[i], next, 0.75F));
        }
        if (!closed) cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

std::vector<glm::vec2> ReadPath(const Value& list, Fields& fields, bool closed) {
    std::vector<glm::vec2> points;
    for (const Value& item : list.List(closed ? 3 : 2, kMostPoints)) points.push_back(ReadPoint(item));
    if (fields.Flag("smooth", false)) points = Rounded(std::move(points), closed);
    // The start is repeated only after smoothing, because `Rounded` already treats the points as a
    // ring. The functions below walk pairs of neighbours and would otherwise miss the closing
    // edge.
    if (closed) points.push_back(points.front());
    return points;
}

float DistanceToPath(glm::vec2 point, const std::vector<glm::vec2>& path) {
    float nearestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const glm::vec2 edge = path[i] - path[i - 1];
        const glm::vec2 offset = point - path[i - 1];
        // The clamp keeps the nearest point on the edge itself. From (0, 0) to (10, 0), the point
        // (12, 3) gives 1.2, cut to 1, and so a gap of (2, 3). Two equal points give 0 / `kTiny`,
        // which measures to that point.
        const float along = std::clamp(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), kTiny), 0.0F, 1.0F);
        const glm::vec2 gap = offset - edge * along;
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
    }
    return std::sqrt(nearestSquared);
}

// Counts the edges that a ray to the right crosses; an odd count is inside. Where a path overlaps
// itself twice, the overlap is therefore a hole.
bool Encloses(const std::vector<glm::vec2>& path, glm::vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const glm::vec2 from = path[i - 1];
        const glm::vec2 to = path[i];
        // Skips level edges too, so the division below never meets a height of 0. A corner on the
        // ray belongs to one side alone and is not counted twice.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    }
    return inside;
}

// `thickness` grows the figure outwards: half the width for a stroke, the corner radius for a
// polygon. With a radius of 2, a point 1 outside the polygon as written gets 1 - 2 = -1 and is
// filled.
Figure PathFigure(const std::vector<glm::vec2>& path, float thickness, bool filled) {
    Figure figure{nullptr, path.front(), path.front()};
    for (const glm::vec2& point : path) {
        figure.low = glm::min(figure.low, point - thickness);
        figure.high = glm::max(figure.high, point + thickness);
    }
    figure.distance = [=](glm::vec2 point) {
        const float distance = DistanceToPath(point, path);
        return (filled && Encloses(path, point) ? -distance : distance) - thickness;
    };
    return figure;
}

Figure Stroke(const std::vector<glm::vec2>& path, Fields& fields) {
    return PathFigure(path, fields.Number("width", 4, kLengths) / 2, false);
}

Figure Line(const Value& value, Fields& fields) { return Stroke(ReadPath(value, fields, false), fields); }

Figure Polygon(const Value& value, Fields& fields) {
    return PathFigure(ReadPath(value, fields, true), fields.Number("round", 0, kLengths), true);
}

// Takes centre x, centre y, radius, first angle and last angle. The arc becomes 48 straight
// pieces, which needs 49 points; a last angle below the first runs the other way.
Figure Arc(const Value& value, Fields& fields) {
    constexpr int kSegments = 48;
    const std::vector<float> numbers = ReadNumbers(value, 5, 5);
    std::vector<glm::vec2> path;
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = std::lerp(numbers[3], numbers[4], static_cast<float>(i) / kSegments);
        path.push_back(glm::vec2(numbers[0], numbers[1]) + numbers[2] * Direction(angle));
    }
    return Stroke(path, fields);
}

Figure Circle(const Value& value, Fields& /*fields*/) {
    const std::vector<float> numbers = ReadNumbers(value, 3, 4);
    const glm::vec2 centre(numbers[0], numbers[1]);
    // With three numbers, `back()` is the radius again and gives a circle; a fourth makes it an
    // ellipse.
    const glm::vec2 radii(numbers[2], numbers.back());
    if (radii.x <= 0 || radii.y <= 0) value.Fail("expected a radius above 0");
    const auto distance = [=](glm::vec2 point) {
        const glm::vec2 scaled = (point - centre) / radii;
        const float reach = glm::length(scaled);
        // At the centre the formula below would be 0 / 0.
        if (reach < kTiny) return -std::min(radii.x, radii.y);
        // Exact for a circle: at radius 10 and 15 from the centre it is 0.5 * 1.5 / 0.15 = 5. For
        // an ellipse it is an approximation that is best near the edge.
        return (reach - 1) * reach / glm::length(scaled / radii);
    };
    return {distance, centre - radii, centre + radii};
}

Figure Box(const Value& value, Fields& fields) {
    const std::vector<float> numbers = ReadNumbers(value, 4, 4);
    const glm::vec2 corner(numbers[0], numbers[1]);
    const glm::vec2 half = glm::vec2(numbers[2], numbers[3]) / 2.0F;
    if (half.x < 0 || half.y < 0) value.Fail("expected a width and a height that are not negative");
    // Capped at half the shorter side, so the corners stay within the box instead of growing it as
    // they do for a polygon.
    const float round = std::min({fields.Number("round", 0, kLengths), half.x, half.y});
    const auto distance = [=](glm::vec2 point) {
        const glm::vec2 beyond = glm::abs(point - corner - half) - half + round;
        // The first term measures outside the box, the second inside. At the centre of a sharp 20
        // by 10 box, `beyond` is (-10, -5) and the result is -5.
        return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - round;
    };
    return {distance, corner, corner + half * 2.0F};
}

std::optional<Figure> ReadFigure(Fields& fields) {
    using Reader = Figure (*)(const Value&, Fields&);
    constexpr std::pair<std::string_view, Reader> kFigures[] = {
        {"circle", Circle}, {"box", Box}, {"polygon", Polygon}, {"line", Line}, {"arc", Arc}};
    for (const auto& [name, read] : kFigures) {
        // The first name in the table's order wins. Later names are not asked for, so
        // `RejectUnknown` can report a second figure.
        if (const std::optional<Value> value = fields.Find(name)) return read(*value, fields);
    }
    return std::nullopt;
}

/// For each copy of a figure, the rotation that takes a point of the page back to the figure as written.
std::vector<glm::mat2> ReadTurns(Fields& fields) {
    const float first = fields.Number("rotate", 0, {-3600, 3600});
    const int copies = fields.Integer("around", 1, {1, 120});
    std::vector<glm::mat2> turns;
    for (int copy = 0; copy < copies; ++copy) {
        const glm::vec2 axis = Direction(first + 360.0F * static_cast<float>(copy) / static_cast<float>(copies));
        // glm takes columns first, so this is the inverse rotation: at 90 degrees it takes (0, 1)
        // to (1, 0).
        turns.emplace_back(axis.x, -axis.y, axis.y, axis.x);
    }
    return turns;
}

}  // namespace

Pattern ReadShape(Fields& fields, glm::ivec2 pixels) {
    const std::optional<Figure> figure = ReadFigure(fields);
    // Leaves before the modifiers are asked for, so without a figure they do not count as known
    // here.
    if (!figure) return nullptr;

    const float pixel = kPageHeight / static_cast<float>(pixels.y);
    const glm::vec2 page = glm::vec2(pixels) * pixel;
    const auto [across, down] = fields.Pair("repeat", {0, 0}, {1, 256});
    const glm::vec2 repeat(across, down);
    // The fallback of 0 lies below the accepted counts and thus means no tiling.
    const bool repeats = across > 0;
    const float outline = fields.Number("outline", 0, kLengths) / 2;
    // Half the width of the soft edge, which spans at least 1.4 pixels. Tiling squeezes the whole
    // page into a tile, so a pixel then covers more units: at 1 unit a pixel and 4 tiles, this is
    // 4 * 1.4 / 2 = 2.8.
    const float edge = std::max(fields.Number("soft", 0, kLengths), pixel * std::max({1.0F, across, down}) * 1.4F) / 2;
    const std::optional<Value> ownPivot = fields.Find("pivot");
    const glm::vec2 pivot = ownPivot ? ReadPoint(*ownPivot) : page / 2.0F;
    const std::vector<glm::mat2> turns = ReadTurns(fields);
    const glm::vec2 low = figure->low - outline - edge;
    const glm::vec2 high = figure->high + outline + edge;

    return [=, distance = figure->distance](glm::vec2 point) {
        const glm::vec2 onPage = (repeats ? glm::fract(point * repeat) : point) * page;
        // Starting at `edge` means coverage 0 for a point that every box turns away.
        float nearest = edge;
        for (const glm::mat2& turn : turns) {
            const glm::vec2 local = pivot + turn * (onPage - pivot);
            if (local.x < low.x || local.y < low.y || local.x > high.x || local.y > high.y) continue;
            // An outline keeps a band on both sides of the edge: with a half width of 2, a
            // distance of -1 becomes -1 and -5 becomes 3. The minimum unites the copies.
            nearest = std::min(nearest, outline > 0 ? std::abs(distance(local)) - outline : distance(local));
        }
        return Sample{1 - glm::smoothstep(-edge, edge, nearest)};
    };
}

}  // namespace vorn::media
