#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace vorn {

/// How markup changes a stretch of text from its label's own look.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    float scale = 1.0f;
    std::optional<Color> color;
};

struct StyledCharacter {
    char32_t code = 0;
    TextStyle style;
};

/// Replaces `characters` with those of a UTF-8 text.
void ReadPlainText(std::string_view text, std::vector<StyledCharacter>& characters);

/// The same, obeying `<b>`, `<i>`, `<color=#rrggbb>`, `<size=150%>`, their closing tags and `<br>`. Anything else
/// in angle brackets is ordinary text.
void ReadRichText(std::string_view text, std::vector<StyledCharacter>& characters);

/// The text that `ReadRichText` would show.
std::string WithoutMarkup(std::string_view text);

}  // namespace vorn
