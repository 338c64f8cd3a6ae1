#pragma once

#include <yaml-cpp/yaml.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn::media {

/// A fault in a recipe, with the line it stands on.
class RecipeError : public std::runtime_error {
public:
    RecipeError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int Line() const { return line; }

private:
    int line;
};

/// The values that a number in a recipe may take.
struct Range {
    float min;
    float max;
};

inline constexpr Range kUnit{0, 1};

/// One value of a recipe. Every accessor throws a `RecipeError` that says what was expected.
class Value {
public:
    /// `time` is the moment at which the animated numbers of a video are read.
    explicit Value(const YAML::Node& node, std::optional<float> time = std::nullopt) : node(node), time(time) {}

    [[noreturn]] void Fail(const std::string& message) const;
    int Line() const { return node.Mark().line + 1; }

    bool IsList() const { return node.IsSequence(); }
    bool IsMap() const { return node.IsMap(); }
    bool IsEmpty() const { return node.IsNull(); }
    /// Whether any number in here changes with time.
    bool IsAnimated() const;
    Value At(float moment) const { return Value(node, moment); }

    float Number(Range range) const;
    int Integer(Range range) const;
    bool Flag() const;
    std::string Text() const;
    std::vector<Value> List(std::size_t fewest, std::size_t most) const;
    std::vector<std::pair<Value, Value>> Entries() const;
    /// `[a, b]`, or one number that stands for both.
    std::pair<float, float> Pair(Range range) const;

    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = Text();
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (name == text) return choice;
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        Fail("expected one of " + names + ", found '" + text + "'");
    }

    /// The whole value as text, without layout or comments. Refuses one that contains itself or is absurdly large.
    std::string Canonical() const;

private:
    float AnimatedNumber(Range range) const;
    void AppendCanonical(std::string& text, int depth) const;

    YAML::Node node;
    std::optional<float> time;
};

/// The fields of a map, including those it takes over from another through `like`.
class Fields {
public:
    explicit Fields(const Value& map);

    std::optional<Value> Find(std::string_view name);
    Value Require(std::string_view name);
    float Number(std::string_view name, float fallback, Range range);
    int Integer(std::string_view name, int fallback, Range range);
    bool Flag(std::string_view name, bool fallback);
    std::pair<float, float> Pair(std::string_view name, std::pair<float, float> fallback, Range range);

    /// Fails on a field that nobody has asked for.
    void RejectUnknown() const;
    [[noreturn]] void Fail(const std::string& message) const { map.Fail(message); }

private:
    void Collect(const Value& source);

    Value map;
    std::vector<std::pair<Value, Value>> entries;
    std::set<std::string, std::less<>> asked;
};

}  // namespace vorn::media
