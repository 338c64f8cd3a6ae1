/*
 * Tests the media generator at two levels. The picture and sound tests turn a short YAML recipe
 * straight into pixels or samples and measure them. The fixture's tests write a recipe file into a
 * temporary folder, run the whole generator on it, and look at its report and at the bytes under
 * `out`. Running it again on the same folder shows which outputs it keeps and which it makes anew.
 */
#include "media/generator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "media/picture.h"
#include "media/sound.h"
#include "support/temporary_folder.h"

namespace vorn::media {
namespace {

namespace fs = std::filesystem;

Picture Paint(const std::string& recipe) { return PaintTexture(Value(YAML::Load(recipe)), 1); }

Signal Hear(const std::string& recipe) { return Synthesise(Value(YAML::Load(recipe)), 1).front().front(); }

float FrequencyBetween(const Signal& signal, float from, float to) {
    int cycles = 0;
    // Counts rising zero crossings, one per cycle: 176 of them in 0.8 seconds give 220 Hz. It
    // reads one sample ahead, so `to` must lie before the signal's end.
    for (std::size_t i = SamplesIn(from); i < SamplesIn(to); ++i) cycles += signal[i] <= 0 && signal[i + 1] > 0 ? 1 : 0;
    return static_cast<float>(cycles) / (to - from);
}

class MediaGenerator : public testing::Test {
protected:
    Report Make(const std::string& recipes, std::string_view version = "1") {
        folder.Write("recipes.yaml", recipes);
        return Generate(folder.Path(), folder.Path() / "out", version);
    }

    std::string Bytes(const std::string& file) const { return folder.Read("out/" + file); }

    TemporaryFolder folder;
};

TEST(MediaPicture, PatternsTile) {
    for (const std::string pattern : {"noise", "veins", "bricks, scatter: 1", "cells", "dots", "weave", "checks"}) {
        // The name is pasted into the YAML map, so an entry such as `bricks, scatter: 1` brings a
        // further field with it.
        const Value recipe(YAML::Load("{scale: [4, 6], warp: {amount: 3}, pattern: " + pattern + "}"));
        Fields fields(recipe);
        const Pattern sample = ReadPattern(fields, {64, 64}, 5);
        Chance chance(9);
        float total = 0;
        for (int i = 0; i < 200; ++i) {
            const glm::vec2 point{chance.Unit(), chance.Unit()};
            total += sample(point).value;
            // A whole step to the side and one up or down must meet the same value, even with the
            // warp applied.
            ASSERT_NEAR(sample(point).value, sample(point + glm::vec2(1, -1)).value, 0.01F) << pattern;
        }
        // A pattern that is zero everywhere would tile as well, so the samples must add up to
        // something.
        EXPECT_GT(total, 1) << pattern;
    }
}

TEST(MediaPicture, ShapesAreAntiAliasedAndKeepTheirColourAtTheEdge) {
    const Picture icon = Paint(R"({size: 50, layers: [{circle: [50, 50, 40], color: "#ff0000"},
                                                       {box: [40, 40, 20, 20], blend: erase}]})");
    float area = 0;
    int partlyCovered = 0;
    for (const glm::vec4& pixel : icon.pixels) {
        area += pixel.a;
        partlyCovered += pixel.a > 0.1F && pixel.a < 0.9F ? 1 : 0;
        // Holds for the fully transparent pixels too; otherwise another colour would bleed into
        // the rim when the picture is scaled.
        ASSERT_FLOAT_EQ(pixel.r, 1);
    }
    // Lengths in the recipe are hundredths of the picture: on 50 pixels the radius of 40 is 20
    // pixels and the box's side of 20 is 10. Disc less box gives about 1157.
    EXPECT_NEAR(area, std::numbers::pi * 20 * 20 - 10 * 10, 5);
    EXPECT_GT(partlyCovered, 60);
}

TEST(MediaSound, AMelodyHoldsRestsAndIsInTune) {
    // Each step lasts half a second: A3 sounds and is held until 1.0, the dot rests until 1.5, and
    // C#5 fills the remainder. The bar takes no time. The windows measured below keep clear of the
    // changes.
    const Signal melody = Hear("{length: 2, voices: [{wave: sine, step: 0.5, notes: A3 - | . C#5}]}");
    EXPECT_NEAR(FrequencyBetween(melody, 0.1F, 0.9F), 220, 2);
    EXPECT_LT(PeakOf(std::span(melody).subspan(SamplesIn(1.2F), SamplesIn(0.25F))), 0.001F);
    EXPECT_NEAR(FrequencyBetween(melody, 1.55F, 1.95F), 554.4F, 3);
    EXPECT_FLOAT_EQ(PeakOf(melody), 0.8F);
}

TEST(MediaSound, AStruckResonatorRingsAtItsFrequency) {
    const Signal ring = Hear("{length: 1, voices: [{wave: noise, decay: 0.01, resonators: [[700, 1, 2]]}]}");
    // The noise has died away long before 0.2 seconds, so what is measured is the resonator alone.
    EXPECT_NEAR(FrequencyBetween(ring, 0.2F, 0.7F), 700, 3);
}

TEST(MediaSound, ALoopHasNoClickAndNoGapAtItsSeam) {
    // The pitch makes 100.25 cycles in the second, so an untreated sine would end a quarter cycle
    // away from where it starts and jump at the seam.
    const Signal loop = Hear("{length: 1, loop: true, reverb: {time: 2}, voices: [{wave: sine, pitch: 100.25}]}");
    EXPECT_NEAR(loop.back(), loop.front(), 0.02F);
    // Fading both ends to silence would also avoid a click, so each end has to be loud.
    EXPECT_GT(PeakOf(std::span(loop).first(SamplesIn(0.01F))), 0.2F);
    EXPECT_GT(PeakOf(std::span(loop).last(SamplesIn(0.01F))), 0.2F);
}

TEST_F(MediaGenerator, MakesOnlyWhatChangedAndAlwaysTheSameBytes) {
    const std::string stable = R"(
textures: {icons/dot: {size: 8, layers: [{pattern: noise, color: "#ffffff"}]}}
video: {clip: {size: 16, length: 0.2, layers: [{color: "#ffffff", opacity: {keys: [[0, 0], [1, 1]]}}]}}
)";
    // The sounds are kept apart from the stable recipes, so that the last step can change them
    // alone.
    const std::string recipes = stable + "sounds: {hiss: {length: 0.1, variations: 2, voices: [{wave: noise}]}}";
    const auto everything = [&] {
        return Bytes("textures/icons/dot.png") + Bytes("video/clip.ogv") + Bytes("sounds/hiss_2.wav");
    };
    // Counts recipes, not files: the two variations of the hiss are one.
    EXPECT_EQ(Make(recipes).made, 3);
    const std::string first = everything();
    EXPECT_NE(Bytes("sounds/hiss_1.wav"), Bytes("sounds/hiss_2.wav"));
    // The added comment moves every line but changes no recipe, so nothing is made.
    EXPECT_EQ(Make("# A comment.\n" + recipes).made, 0);
    fs::remove(folder.Path() / "out/video/clip.ogv");
    EXPECT_EQ(Make(recipes).made, 1);
    // A new version makes everything again, and the bytes must still equal those of the first run.
    EXPECT_EQ(Make(recipes, "2").made, 3);
    EXPECT_EQ(everything(), first);

    // Without variations the sound has a single file with no number, and the numbered ones from
    // before must go.
    EXPECT_EQ(Make(stable + "sounds: {hiss: {length: 0.1, voices: [{wave: noise}]}}", "2").made, 1);
    EXPECT_TRUE(fs::exists(folder.Path() / "out/sounds/hiss.wav"));
    EXPECT_FALSE(fs::exists(folder.Path() / "out/sounds/hiss_1.wav"));
}

TEST_F(MediaGenerator, MakesAgainAFileThatWasCutShortDamagedOrReplaced) {
    const std::string recipes = R"(
textures: {dot: {size: 8, layers: [{pattern: noise, color: "#ffffff"}]}}
sounds: {hiss: {length: 0.1, voices: [{wave: noise}]}}
video: {clip: {size: 16, length: 0.2, layers: [{color: "#ffffff"}]}}
)";
    ASSERT_EQ(Make(recipes).made, 3);
    const std::pair<const char*, std::string (*)(std::string)> damages[] = {
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"one byte changed",
         [](std::string bytes) { return bytes.replace(bytes.size() / 2, 1, 1, ~bytes[bytes.size() / 2]); }},
        {"replaced by text", [](std::string) { return std::string{"not a picture, a sound or a clip\n"}; }}};
    for (const char* file : {"textures/dot.png", "sounds/hiss.wav", "video/clip.ogv"}) {
        const std::string made = Bytes(file);
        for (const auto& [damage, apply] : damages) {
            folder.Write(fs::path{"out"} / file, apply(made));
            // Just the damaged file is made again; the other two still count as good.
            EXPECT_EQ(Make(recipes).made, 1) << file << ", " << damage;
            EXPECT_EQ(Bytes(file), made) << file << ", " << damage;
        }
    }
    EXPECT_EQ(Make(recipes).made, 0);
}

TEST_F(MediaGenerator, ReportsBadRecipesWithFileAndLine) {
    // Each case puts its fault on the second line, so one position serves for all of them.
    const std::pair<std::string, std::string> cases[] = {
        {"textures:\n  a: {layers: [{colour: x}]}", "unknown field 'colour'"},
        {"textures:\n  a: {layers: [{color: red}]}", "expected a colour"},
        {"textures:\n  a: {size: 99999, layers: []}", "from 2 to 2048"},
        {"textures:\n  ../a: {}", "expected a name"},
        {"textures:\n  /a: {}", "expected a name"},
        {"textures:\n  a: &a {like: *a}", "contains itself"},
        {"sounds:\n  a: {length: .nan}", "expected a number"},
        {"sounds:\n  a: {length: 1, voices: [{wave: sine, step: 1, notes: H2}]}", "expected a note"},
        {"sounds:\n  a: {length: 1, voices: [{wave: sine, gain: 0}]}", "makes no sound"},
        {"sounds:\n  a: ]", "flow"},
        {"\nnoises: {}", "expected one of textures"},
    };
    for (const auto& [recipes, expected] : cases) {
        const Report report = Make(recipes);
        // Stops here on a wrong count, because the lines below read the first fault.
        ASSERT_EQ(report.faults.size(), 1U) << recipes;
        EXPECT_NE(report.faults[0].find("recipes.yaml:2: "), std::string::npos) << report.faults[0];
        EXPECT_NE(report.faults[0].find(expected), std::string::npos) << report.faults[0];
    }
    // One bad recipe must not hide the next: both are reported in a single run.
    EXPECT_EQ(Make("sounds: {a: {}, b: {}}").faults.size(), 2U);
}

}  // namespace
}  // namespace vorn::media
