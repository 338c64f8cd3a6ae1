#pragma once

#include <cstddef>
#include <string_view>

namespace vorn {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// The byte offset of the character after, or before, the one at `offset`; it stops at the text's ends.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

std::size_t CountCharacters(std::string_view text);

}  // namespace vorn
