/*
 * Turns UTF-8 text, with or without markup, into characters that each carry their style.
 * VisitRichText walks the text once: it offers each leading tag to a Markup, which keeps the open
 * styles, and hands everything that shows to a visitor. The styled reading and the stripping of
 * markup share this walk, so they agree on what counts as a tag.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/ui/text/utf8.h"

namespace vorn {
namespace {

constexpr std::uint32_t kLargestPercentage = 400;

// The digits must be a number from end to end: from_chars stops at the first foreign character, so
// "12px" is refused by the check of the end. Empty text and values beyond 32 bits give nothing
// either.
std::optional<std::uint32_t> ReadNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ReadColorTag(std::string_view tag) {
    constexpr std::string_view kPrefix = "color=#";
    if (!tag.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = tag.substr(kPrefix.size());
    const std::optional<std::uint32_t> value = ReadNumber(digits, 16);
    // The length is checked apart from the value, since "fff" is a valid number but not a colour
    // here.
    if (!value || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;

    // Six digits get full opacity: ff8000 becomes 0xFF8000FF, which gives red 1, green 128/255,
    // blue 0 and alpha 1.
    const std::uint32_t rgba = digits.size() == 6 ? (*value << 8U) | 0xFFU : *value;
    const auto channel = [rgba](unsigned shift) { return static_cast<float>((rgba >> shift) & 0xFFU) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ReadSizeTag(std::string_view tag) {
    constexpr std::string_view kPrefix = "size=";
    // The prefix does not end in a percent sign, so a tag that passes has at least one character
    // more and the length below cannot wrap. For "size=%" the digits are empty and ReadNumber
    // refuses them.
    if (!tag.starts_with(kPrefix) || !tag.ends_with('%')) return std::nullopt;
    const std::optional<std::uint32_t> percentage =
        ReadNumber(tag.substr(kPrefix.size(), tag.size() - kPrefix.size() - 1), 10);
    if (!percentage || *percentage == 0 || *percentage > kLargestPercentage) return std::nullopt;
    return static_cast<float>(*percentage) / 100.0f;
}

/// The values of one kind of tag that are open, the innermost last.
template <class T>
class OpenTags {
public:
    // Beyond eight open tags the last slot is overwritten while the depth goes on counting, so an
    // equal number of closing tags still leads back to the outer values.
    void Open(const T& value) { values[std::min(depth++, kDeepest - 1)] = value; }
    // A closing tag with nothing open is ignored; the unsigned depth would wrap otherwise.
    void Close() { depth -= depth > 0 ? 1 : 0; }
    T Innermost(const T& otherwise) const { return depth > 0 ? values[std::min(depth, kDeepest) - 1] : otherwise; }

private:
    static constexpr std::size_t kDeepest = 8;
    std::array<T, kDeepest> values{};
    std::size_t depth = 0;
};

/// Follows the tags of one text.
class Markup {
public:
    /// Answers whether it is a tag that we know.
    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // A flag and not a count: one closing tag ends bold however many were opened.
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color") {
            colors.Close();
        } else if (tag == "/size") {
            scales.Close();
        } else if (const std::optional<Color> color = ReadColorTag(tag)) {
            colors.Open(color);
        } else if (const std::optional<float> scale = ReadSizeTag(tag)) {
            scales.Open(*scale);
        } else {
            return false;
        }
        return true;
    }

    TextStyle Style() const { return {bold, italic, scales.Innermost(1.0f), colors.Innermost(std::nullopt)}; }

private:
    bool bold = false;
    bool italic = false;
    // Holds optionals so that an empty one can mean that no colour tag is open.
    OpenTags<std::optional<Color>> colors;
    OpenTags<float> scales;
};

/// What stands in the angle brackets that the text starts with; empty when it starts otherwise.
std::string_view LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return {};
    const std::size_t end = text.find('>');
    // An unclosed bracket and an empty pair both give an empty view, which the caller shows as
    // ordinary text.
    return end == std::string_view::npos ? std::string_view{} : text.substr(1, end - 1);
}

/// Hands `visit` the bytes and the style of each character that shows.
template <class Visit>
void VisitRichText(std::string_view text, Visit visit) {
    Markup markup;
    while (!text.empty()) {
        const std::string_view tag = LeadingTag(text);
        // The two brackets are not part of the tag but are consumed with it.
        std::size_t length = tag.size() + 2;
        if (tag == "br") {
            visit("\n", markup.Style());
        } else if (tag.empty() || !markup.Obey(tag)) {
            // Only the bracket itself is shown and taken, so the rest is searched again: in
            // "<x<b>" the characters "<x" show and "<b>" is still obeyed. At least one byte goes
            // each time, which ends the loop.
            length = NextCharacter(text, 0);
            visit(text.substr(0, length), markup.Style());
        }
        text.remove_prefix(length);
    }
}

}  // namespace

void ReadPlainText(std::string_view text, std::vector<StyledCharacter>& characters) {
    characters.clear();
    while (!text.empty()) characters.push_back({TakeCharacter(text), {}});
}

void ReadRichText(std::string_view text, std::vector<StyledCharacter>& characters) {
    characters.clear();
    VisitRichText(text, [&](std::string_view bytes, const TextStyle& style) {
        // The view is the visitor's own copy, so taking the character off it leaves the walk
        // undisturbed.
        characters.push_back({TakeCharacter(bytes), style});
    });
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    // Copies bytes without decoding them, so a malformed sequence stays as it was, where
    // ReadRichText would give the replacement character.
    VisitRichText(text, [&](std::string_view bytes, const TextStyle&) { plain += bytes; });
    return plain;
}

}  // namespace vorn
