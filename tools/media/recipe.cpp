/*
 * Wraps YAML nodes in checked readers that fail with the line of the offending value. `Value`
 * reads a single node and passes its `time` on to list items and map values, which is how animated
 * numbers deep in a recipe know their moment. `Fields` reads a map by name and merges in the model
 * named by `like`. Callers ask for their fields first and call `RejectUnknown` last, since it
 * judges by what was asked.
 */
#include "media/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vorn::media {
namespace {

constexpr int kDeepestNesting = 32;
constexpr std::size_t kLargestRecipe = 1 << 20;
constexpr std::size_t kMostKeys = 256;
constexpr Range kKeyTimes{0, 60};

}  // namespace

void Value::Fail(const std::string& message) const { throw RecipeError(Line(), message); }

// In the canonical text a map opens with its first key, so a map that starts with `keys` shows up
// at whatever depth it lies.
bool Value::IsAnimated() const { return Canonical().find("{keys:") != std::string::npos; }

float Value::Number(Range range) const {
    // Without a time, a map falls through to the check below and fails as not being a number.
    if (IsMap() && time) return AnimatedNumber(range);
    float number = 0;
    // YAML can spell infinity and not-a-number; the latter would slip through both comparisons
    // below.
    const bool isNumber = YAML::convert<float>::decode(node, number) && std::isfinite(number);
    if (!isNumber || number < range.min || number > range.max) {
        Fail(fmt::format("expected a number from {} to {}", range.min, range.max));
    }
    return number;
}

float Value::AnimatedNumber(Range range) const {
    Fields fields(*this);
    const std::vector<Value> keys = fields.Require("keys").List(1, kMostKeys);
    fields.RejectUnknown();

    float result = 0;
    std::optional<float> previousTime;
    // Moves the result towards each key in turn, with progress held to 0 to 1, so passed keys are
    // reached fully and later ones change nothing. Keys `[0, 0]`, `[2, 10]`, `[4, 20]` at time 3
    // give 0, then 10, then 15. Before the first key its number holds, and after the last key the
    // last one does.
    for (const Value& key : keys) {
        const std::vector<Value> parts = key.List(2, 2);
        const float keyTime = parts[0].Number(kKeyTimes);
        const float number = parts[1].Number(range);
        // Times must strictly rise, or the division below could be by zero.
        if (previousTime && keyTime <= *previousTime) key.Fail("expected keys in the order of their times");
        const float progress = previousTime ? (*time - *previousTime) / (keyTime - *previousTime) : 1;
        result = std::lerp(result, number, std::clamp(progress, 0.0F, 1.0F));
        previousTime = keyTime;
    }
    return result;
}

int Value::Integer(Range range) const {
    const float number = Number(range);
    if (number != std::floor(number)) Fail("expected a whole number");
    return static_cast<int>(number);
}

bool Value::Flag() const { return Choice<bool>({{"true", true}, {"false", false}}); }

std::string Value::Text() const {
    if (!node.IsScalar()) Fail("expected a word or a text");
    return node.Scalar();
}

std::vector<Value> Value::List(std::size_t fewest, std::size_t most) const {
    if (!IsList() || node.size() < fewest || node.size() > most) {
        Fail(fewest == most ? fmt::format("expected a list of {}", most)
                            : fmt::format("expected a list of {} to {} entries", fewest, most));
    }
    std::vector<Value> items;
    for (const YAML::Node& item : node) items.emplace_back(item, time);
    return items;
}

std::vector<std::pair<Value, Value>> Value::Entries() const {
    if (!IsMap()) Fail("expected a map");
    std::vector<std::pair<Value, Value>> entries;
    std::set<std::string> names;
    for (const auto& entry : node) {
        const Value key(entry.first);
        // Catches a name repeated within one map; a name that a `like` model also has is fine, as
        // `Collect` reads the two maps separately.
        if (!names.insert(key.Text()).second) key.Fail(fmt::format("'{}' is given twice", key.Text()));
        entries.emplace_back(key, Value(entry.second, time));
    }
    return entries;
}

std::pair<float, float> Value::Pair(Range range) const {
    // A single number stands for both halves.
    if (!IsList()) return {Number(range), Number(range)};
    const std::vector<Value> parts = List(2, 2);
    return {parts[0].Number(range), parts[1].Number(range)};
}

// Writes the content without spacing or comments but in its given order: `{size: 64, layers: [a]}`
// becomes `{size:64,layers:[a,]}`.
std::string Value::Canonical() const {
    std::string text;
    AppendCanonical(text, 0);
    return text;
}

void Value::AppendCanonical(std::string& text, int depth) const {
    // Aliases let a node contain itself, which the depth stops, or repeat a group many times over,
    // which the length stops.
    if (depth > kDeepestNesting || text.size() > kLargestRecipe) Fail("the recipe is too large or contains itself");
    if (IsMap()) {
        text += '{';
        for (const auto& [key, value] : Entries()) {
            text += key.Text() + ':';
            value.AppendCanonical(text, depth + 1);
        }
        text += '}';
    } else if (IsList()) {
        text += '[';
        for (const YAML::Node& item : node) Value(item).AppendCanonical(text, depth + 1);
        text += ']';
    } else {
        text += node.Scalar() + ',';
    }
}

Fields::Fields(const Value& map) : map(map) { Collect(map); }

void Fields::Collect(const Value& source) {
    std::optional<Value> model;
    for (const auto& entry : source.Entries()) {
        if (entry.first.Text() == "like") {
            // Kept out of `entries`, so `like` is never reported as unknown. A model may have a
            // model of its own.
            model.emplace(entry.second);
        } else {
            entries.push_back(entry);
        }
    }
    // The model's fields come last, so that lookups meet the map's own first.
    if (model) Collect(*model);
}

std::optional<Value> Fields::Find(std::string_view name) {
    // Noted even when the field is absent, so that `RejectUnknown` can list it among the expected
    // names.
    asked.emplace(name);
    for (const auto& [key, value] : entries) {
        if (key.Text() != name) continue;
        // An unquoted `#` after a space starts a comment in YAML, which leaves a colour empty. An
        // empty field fails here and does not fall back to the model's.
        if (value.IsEmpty()) key.Fail(fmt::format("'{}' has no value (a colour needs quotes)", name));
        return value;
    }
    return std::nullopt;
}

Value Fields::Require(std::string_view name) {
    const std::optional<Value> value = Find(name);
    if (!value) Fail(fmt::format("expected a field '{}'", name));
    return *value;
}

float Fields::Number(std::string_view name, float fallback, Range range) {
    const std::optional<Value> value = Find(name);
    return value ? value->Number(range) : fallback;
}

int Fields::Integer(std::string_view name, int fallback, Range range) {
    const std::optional<Value> value = Find(name);
    return value ? value->Integer(range) : fallback;
}

bool Fields::Flag(std::string_view name, bool fallback) {
    const std::optional<Value> value = Find(name);
    return value ? value->Flag() : fallback;
}

std::pair<float, float> Fields::Pair(std::string_view name, std::pair<float, float> fallback, Range range) {
    const std::optional<Value> value = Find(name);
    return value ? value->Pair(range) : fallback;
}

void Fields::RejectUnknown() const {
    for (const auto& [key, value] : entries) {
        // Fields that came from a model are judged as well, so a model must suit the reader that
        // uses it.
        if (asked.contains(key.Text())) continue;
        key.Fail(fmt::format("unknown field '{}', expected one of {}", key.Text(), fmt::join(asked, ", ")));
    }
}

}  // namespace vorn::media
