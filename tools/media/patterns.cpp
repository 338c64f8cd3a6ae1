/*
 * Turns the pattern fields of a recipe into a function from a point in the picture to a `Sample`.
 * A reader such as `Noise` or `Bricks` takes its fields once, while parsing, and returns a lambda
 * that holds its settings by value, so the lambda outlives the `Fields` it came from.
 * `ReadPattern` gets the source from `ReadSource` and wraps it in warp, shift, range and mask.
 * Random numbers are derived from a seed and a cell number, not drawn from a running generator, so
 * points can be evaluated in whatever order.
 */
#include "media/patterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "media/shapes.h"

namespace vorn::media {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr Range kScales{1, 1024};
constexpr Range kPercent{0, 100};
constexpr float kHundredth = 0.01F;
constexpr float kTiny = 1e-4F;

// Wraps the cell into the grid, so that the left edge meets the right and the top meets the
// bottom. `%` keeps the sign in C++, hence the second round: cell -1 of 4 gives -1, then 3, then
// 3.
Seed SeedOfCell(glm::ivec2 cell, glm::ivec2 cells, Seed seed) {
    const glm::ivec2 wrapped = (cell % cells + cells) % cells;
    return Derive(seed, static_cast<std::uint32_t>(wrapped.y * cells.x + wrapped.x));
}

/// Two numbers in [0, 1) from one seed.
glm::vec2 PointOf(Seed seed) {
    // The low half of the seed becomes x and the high half y; dividing by 65536 keeps 65535 just
    // below 1.
    constexpr float kHalfWord = 65536;
    return glm::vec2(seed & 0xFFFFU, seed >> 16) / kHalfWord;
}

float GradientNoise(glm::vec2 point, glm::ivec2 cells, Seed seed) {
    const glm::vec2 scaled = point * glm::vec2(cells);
    const glm::ivec2 cell(glm::floor(scaled));
    const glm::vec2 within = scaled - glm::vec2(cell);
    // The slope at a corner lies in [-1, 1) on both axes. Its product with the offset from that
    // corner is 0 at the corner itself, so the noise is 0 at every grid point.
    const auto corner = [&](int x, int y) {
        const glm::vec2 slope = PointOf(SeedOfCell(cell + glm::ivec2(x, y), cells, seed)) * 2.0F - 1.0F;
        return glm::dot(slope, within - glm::vec2(x, y));
    };
    const glm::vec2 blend = glm::smoothstep(0.0F, 1.0F, within);
    const float top = glm::mix(corner(0, 0), corner(1, 0), blend.x);
    return glm::mix(top, glm::mix(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

glm::ivec2 ReadScale(Fields& fields, int fallback) { return ReadExtent(fields, "scale", fallback, kScales); }

Pattern Noise(Fields& fields, Seed seed) {
    const glm::ivec2 cells = ReadScale(fields, 4);
    const int octaves = fields.Integer("octaves", 4, {1, 6});
    const float roughness = fields.Number("roughness", 0.55F, kUnit);
    return [=](glm::vec2 point) { return Sample{FractalNoise(point, cells, octaves, roughness, seed)}; };
}

/// Winding lines where noise crosses its middle value: cracks, marble, ripples.
Pattern Veins(Fields& fields, Seed seed) {
    // Folds the noise at its middle: 0.5 becomes 1, 0.75 becomes 0.5, and both 0 and 1 become 0.
    // The fields are the same as those of `Noise`.
    return [noise = Noise(fields, seed)](glm::vec2 point) { return Sample{1 - std::abs(noise(point).value * 2 - 1)}; };
}

/// Rises from 0 in the joint between two stones to 1 on their faces.
struct Joint {
    // Both fields are percentages of the picture. A gap of 1 gives a `halfGap` of 0.005, as each
    // of two neighbouring stones gives up half of it. The bevel stays above zero because
    // `smoothstep` is undefined when its two edges are equal.
    explicit Joint(Fields& fields)
        : halfGap(fields.Number("gap", 1, kPercent) * kHundredth / 2),
          bevel(std::max(fields.Number("bevel", 1, kPercent) * kHundredth, kTiny)) {}

    float At(float distanceToEdge) const { return glm::smoothstep(halfGap, halfGap + bevel, distanceToEdge); }

    float halfGap;
    float bevel;
};

Pattern Bricks(Fields& fields, Seed seed) {
    const glm::ivec2 cells = ReadScale(fields, 4);
    const float stagger = fields.Number("stagger", 0, kUnit);
    const float scatter = fields.Number("scatter", 0, kUnit);
    const Joint joint(fields);
    return [=](glm::vec2 point) {
        // `fract` comes first so that the row is never negative when a warp or shift has moved the
        // point outside the picture; the cast to unsigned relies on it.
        glm::vec2 scaled = glm::fract(point) * glm::vec2(cells);
        const auto row = static_cast<std::uint32_t>(scaled.y);
        // Moving x may push it past the last column, which `fract` and `SeedOfCell` both wrap.
        // `~seed` gives the row offsets a different base from the seeds of the bricks.
        scaled.x += static_cast<float>(row % 2) * stagger + scatter * UnitOf(Derive(~seed, row));
        // Distance to the nearest brick edge on each axis, from 0 to half a cell. Dividing by
        // `cells` turns it into a fraction of the picture, the unit of `Joint`, so joints are
        // equally wide in both directions even when bricks are not square.
        const glm::vec2 toEdge = (0.5F - glm::abs(glm::fract(scaled) - 0.5F)) / glm::vec2(cells);
        return Sample{joint.At(toEdge.x) * joint.At(toEdge.y), UnitOf(SeedOfCell(glm::ivec2(scaled), cells, seed))};
    };
}

/// The two nearest of some points scattered one to a grid cell; distances are in cells.
struct Neighbours {
    float nearest = 2;
    float second = 2;
    Seed seed = 0;
};

// Looks at the point's own cell and the eight around it. A `scatter` of 0 puts each cell's point
// at the centre, and 1 lets it lie anywhere in its cell. The starting distance of 2 is beaten at
// once or soon after, since the home cell's own point is at most about 1.42 away.
Neighbours FindNeighbours(glm::vec2 point, glm::ivec2 cells, float scatter, Seed seed) {
    const glm::vec2 scaled = point * glm::vec2(cells);
    const glm::ivec2 home(glm::floor(scaled));
    Neighbours found;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const glm::ivec2 cell = home + glm::ivec2(x, y);
            const Seed cellSeed = SeedOfCell(cell, cells, seed);
            const float distance = glm::distance(scaled, glm::vec2(cell) + 0.5F + (PointOf(cellSeed) - 0.5F) * scatter);
            if (distance < found.nearest) {
                // The old nearest moves down to second place; the right side is built before the
                // assignment, so it still reads the old value.
                found = {distance, found.nearest, cellSeed};
            } else {
                found.second = std::min(found.second, distance);
            }
        }
    }
    return found;
}

Pattern Cells(Fields& fields, Seed seed) {
    const glm::ivec2 cells = ReadScale(fields, 6);
    const float scatter = fields.Number("scatter", 0.9F, kUnit);
    const Joint joint(fields);
    const float cellsAcross = std::sqrt(static_cast<float>(cells.x * cells.y));
    return [=](glm::vec2 point) {
        const Neighbours found = FindNeighbours(point, cells, scatter, seed);
        // Half the difference of the two distances is 0 on the border between two cells and grows
        // inwards. With 6 by 6 cells, distances of 0.2 and 0.8 give 0.3 of a cell, or 0.05 of the
        // picture, well past the default joint.
        return Sample{joint.At((found.second - found.nearest) / 2 / cellsAcross), UnitOf(Derive(found.seed, 0))};
    };
}

Pattern Dots(Fields& fields, Seed seed) {
    const glm::ivec2 cells = ReadScale(fields, 16);
    const float scatter = fields.Number("scatter", 1, kUnit);
    const float radius = fields.Number("radius", 0.25F, {kHundredth, 1});
    const float density = fields.Number("density", 1, kUnit);
    return [=](glm::vec2 point) {
        const Neighbours found = FindNeighbours(point, cells, scatter, seed);
        // The second argument of `Derive` keeps the choices of one dot apart: 0 for tone, 1 for
        // whether it exists, 2 for its size. Changing one of these numbers changes existing
        // pictures. A dropped dot leaves its surroundings empty, without a search for the next
        // nearest.
        if (UnitOf(Derive(found.seed, 1)) >= density) return Sample{};
        // Scatter also shrinks dots, by up to half: radius 0.25, scatter 1 and a random 0.5 give
        // 0.1875. The dot is full up to half its own radius and fades out from there.
        const float ownRadius = radius * (1 - scatter * UnitOf(Derive(found.seed, 2)) / 2);
        return Sample{1 - glm::smoothstep(ownRadius / 2, ownRadius, found.nearest), UnitOf(Derive(found.seed, 0))};
    };
}

Pattern Stripes(Fields& fields, Seed seed) {
    // The counts are whole so that the phase changes by a whole number across the picture and the
    // waves meet at the edges. A negative count tilts diagonal stripes the other way.
    const std::vector<Value> parts = fields.Require("count").List(2, 2);
    const Range counts{-kScales.max, kScales.max};
    const glm::vec2 count(parts[0].Integer(counts), parts[1].Integer(counts));
    // At least 1, because `SeedOfCell` takes a remainder by it and a count of `[0, 0]` would
    // otherwise divide by zero.
    const int total = std::max(1, static_cast<int>(std::abs(count.x) + std::abs(count.y)));
    return [=](glm::vec2 point) {
        const float phase = glm::dot(point, count);
        const Seed stripe = SeedOfCell({static_cast<int>(std::floor(phase)), 0}, {total, 1}, seed);
        // A stripe is 0 at whole phases and 1 halfway: with a count of `[3, 0]`, x = 0.5 has phase
        // 1.5, the crest of stripe 1.
        return Sample{0.5F - std::cos(phase * kTurn) / 2, UnitOf(stripe)};
    };
}

Pattern Checks(Fields& fields, Seed seed) {
    const glm::ivec2 cells = ReadScale(fields, 4);
    return [=](glm::vec2 point) {
        const glm::ivec2 cell(glm::floor(point * glm::vec2(cells)));
        // `& 1` gives 0 or 1 for negative cells as well, where `% 2` could give -1.
        return Sample{static_cast<float>((cell.x + cell.y) & 1), UnitOf(SeedOfCell(cell, cells, seed))};
    };
}

/// Threads that pass over and under each other.
Pattern Weave(Fields& fields, Seed seed) {
    const glm::ivec2 cells = ReadScale(fields, 32);
    return [=](glm::vec2 point) {
        const glm::vec2 scaled = point * glm::vec2(cells);
        const glm::ivec2 cell(glm::floor(scaled));
        // Half a sine wave over the cell: 0 at its edges and 1 in the middle.
        const glm::vec2 bulge = glm::sin(glm::fract(scaled) * kTurn / 2.0F);
        const bool runsAcross = ((cell.x + cell.y) & 1) != 0;
        // The coordinate along the thread is dropped from the seed, so a thread keeps one tone
        // wherever it comes back to the top.
        const glm::ivec2 thread = runsAcross ? glm::ivec2(0, cell.y) : glm::ivec2(cell.x, 0);
        // The thread on top is round across its width and sinks to half height at the ends of the
        // cell, where it dives under: 1 in the centre, 0.5 at the middle of an end.
        const float height = runsAcross ? bulge.y * (1 + bulge.x) / 2 : bulge.x * (1 + bulge.y) / 2;
        return Sample{height, UnitOf(SeedOfCell(thread, cells, seed))};
    };
}

Pattern Gradient(Fields& fields, Seed /*seed*/) {
    const float angle = glm::radians(fields.Number("angle", 90, {-360, 360}));
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    // With y pointing down, 90 degrees runs from 0 at the top to 1 at the bottom, and 0 degrees
    // from left to right. On a slant the far corners pass the range, so the result is clamped.
    return [=](glm::vec2 point) { return Sample{std::clamp(glm::dot(point - 0.5F, direction) + 0.5F, 0.0F, 1.0F)}; };
}

Pattern ReadSource(Fields& fields, glm::ivec2 pixels, Seed seed) {
    if (const std::optional<Value> name = fields.Find("pattern")) {
        using Reader = Pattern (*)(Fields&, Seed);
        const auto read = name->Choice<Reader>({{"noise", Noise},
                                                {"veins", Veins},
                                                {"bricks", Bricks},
                                                {"cells", Cells},
                                                {"dots", Dots},
                                                {"stripes", Stripes},
                                                {"checks", Checks},
                                                {"weave", Weave},
                                                {"gradient", Gradient}});
        return read(fields, seed);
    }
    // An empty function counts as false and means that no shape was given; the source is then 1
    // everywhere, which fills the whole layer.
    if (Pattern shape = ReadShape(fields, pixels)) return shape;
    return [](glm::vec2) { return Sample{1}; };
}

Pattern Warped(Pattern source, const Value& recipe, Seed seed) {
    Fields fields(recipe);
    const auto [across, down] = fields.Require("amount").Pair(kPercent);
    // The noise less 0.5 reaches 0.5 either way, so the factor of 2 makes `amount` the furthest
    // push: 10 gives a reach of 0.2 and moves a point by at most 0.1 of the picture.
    const glm::vec2 reach = glm::vec2(across, down) * kHundredth * 2.0F;
    const glm::ivec2 cells = ReadScale(fields, 8);
    const int octaves = fields.Integer("octaves", 3, {1, 6});
    fields.RejectUnknown();
    return [=, source = std::move(source)](glm::vec2 point) {
        const glm::vec2 push(FractalNoise(point, cells, octaves, 0.5F, Derive(seed, 1)),
                             FractalNoise(point, cells, octaves, 0.5F, Derive(seed, 2)));
        return source(point + (push - 0.5F) * reach);
    };
}

Pattern Shifted(Pattern source, const Value& recipe) {
    const auto [across, down] = recipe.Pair({-1000, 1000});
    const glm::vec2 shift = glm::vec2(across, down) * kHundredth;
    // Looking up a point further back moves the pattern forward: a positive shift goes right and
    // down.
    return [=, source = std::move(source)](glm::vec2 point) { return source(point - shift); };
}

Pattern Stretched(Pattern source, const Value& recipe) {
    const auto [zeroAt, oneAt] = recipe.Pair({-1, 2});
    // Equal ends would divide by zero below. `Pair` reads a single number as both ends, so that is
    // refused here too.
    if (zeroAt == oneAt) recipe.Fail("expected two different numbers");
    return [zeroAt, oneAt, source = std::move(source)](glm::vec2 point) {
        Sample sample = source(point);
        // With `[0.4, 0.6]`, 0.45 becomes 0.25. Ends in falling order invert: `[1, 0]` turns 0.3
        // into 0.7.
        sample.value = std::clamp((sample.value - zeroAt) / (oneAt - zeroAt), 0.0F, 1.0F);
        return sample;
    };
}

Pattern Masked(Pattern source, const Value& recipe, glm::ivec2 pixels, Seed seed) {
    Fields fields(recipe);
    // A mask is a full pattern and may have its own warp, shift, range and mask, so this recurses
    // through `ReadPattern`.
    Pattern mask = ReadPattern(fields, pixels, Derive(seed, 3));
    fields.RejectUnknown();
    return [source = std::move(source), mask = std::move(mask)](glm::vec2 point) {
        Sample sample = source(point);
        if (sample.value > 0) sample.value *= mask(point).value;
        return sample;
    };
}

}  // namespace

// Adds octaves of doubling frequency and falling weight. `octaves` must be at least 1, or `power`
// stays 0 and the result is not a number. The readers here allow 1024 cells and 6 octaves, which
// makes 32768 cells a side; their cell numbers still fit an `int`, but one more octave would not.
float FractalNoise(glm::vec2 point, glm::ivec2 cells, int octaves, float roughness, Seed seed) {
    float sum = 0;
    float power = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is moved aside, or all of them would pass through zero at the same grid points.
        const Seed octaveSeed = Derive(seed, static_cast<std::uint32_t>(octave));
        sum += weight * GradientNoise(point + PointOf(octaveSeed), cells << octave, octaveSeed);
        power += weight * weight;
        weight *= roughness;
    }
    // Dividing by the root of the summed squares keeps the contrast about even however many
    // octaves there are. Four octaves at roughness 0.55 have a power of about 1.42, so the sum is
    // divided by 1.19.
    return std::clamp(0.5F + 0.8F * sum / std::sqrt(power), 0.0F, 1.0F);
}

glm::ivec2 ReadExtent(Fields& fields, std::string_view name, int fallback, Range range) {
    const std::optional<Value> extent = fields.Find(name);
    if (!extent) return glm::ivec2(fallback);
    if (!extent->IsList()) return glm::ivec2(extent->Integer(range));
    const std::vector<Value> parts = extent->List(2, 2);
    return {parts[0].Integer(range), parts[1].Integer(range)};
}

Pattern ReadPattern(Fields& fields, glm::ivec2 pixels, Seed seed) {
    // A seed of its own replaces the given one for source, warp and mask alike, so the pattern no
    // longer depends on the seed handed in.
    if (const std::optional<Value> own = fields.Find("seed")) seed = static_cast<Seed>(own->Integer({0, 1e6F}));
    Pattern pattern = ReadSource(fields, pixels, seed);
    // The order of wrapping matters. The last wrapper sees the point first, so a shift moves the
    // warped pattern as a whole, `range` works on the values that come out, and the mask is
    // neither warped, shifted nor stretched by its owner's fields.
    if (const std::optional<Value> warp = fields.Find("warp")) pattern = Warped(std::move(pattern), *warp, seed);
    if (const std::optional<Value> shift = fields.Find("shift")) pattern = Shifted(std::move(pattern), *shift);
    if (const std::optional<Value> range = fields.Find("range")) pattern = Stretched(std::move(pattern), *range);
    if (const std::optional<Value> mask = fields.Find("mask"))
        pattern = Masked(std::move(pattern), *mask, pixels, seed);
    return pattern;
}

}  // namespace vorn::media
