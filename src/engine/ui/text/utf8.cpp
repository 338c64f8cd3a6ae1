/*
 * Splits UTF-8 into characters and decodes them. NextCharacter alone decides where a character
 * ends, and both decoding and counting follow it, so they agree on malformed text too.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <bit>

namespace vorn {
namespace {

constexpr std::size_t kLongestSequence = 4;
constexpr unsigned kBitsPerContinuation = 6;
constexpr unsigned kContinuationPayload = 0x3F;

// Classifies a byte: 0 for ASCII, 1 for a continuation, and the length of the sequence for a lead,
// as 2 for 0xC3.
std::size_t LeadingOnes(char byte) {
    return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

bool IsContinuation(char byte) { return LeadingOnes(byte) == 1; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const std::string_view bytes = text.substr(0, NextCharacter(text, 0));
    text.remove_prefix(bytes.size());

    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t announced = LeadingOnes(bytes.front());
    if (announced == 0) return lead;
    // Refuses a stray continuation, a lead that announces too much and a sequence cut short.
    if (announced == 1 || announced > kLongestSequence || announced != bytes.size()) return kReplacementCharacter;

    // Keeps the payload of the lead: for C3 A9 that is 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t code = lead & (0x7FU >> announced);
    for (const char byte : bytes.substr(1)) {
        code = (code << kBitsPerContinuation) | (static_cast<unsigned char>(byte) & kContinuationPayload);
    }
    return code;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    // For ASCII or a stray continuation the limit is passed at once, so one byte is taken. A
    // sequence cut short ends before the first byte that does not continue it.
    const std::size_t limit = std::min(text.size(), offset + LeadingOnes(text[offset]));
    ++offset;
    while (offset < limit && IsContinuation(text[offset])) ++offset;
    return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    // Otherwise steps back at least one byte, then over continuations to the byte that leads them.
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && IsContinuation(text[offset])) --offset;
    return offset;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) ++count;
    return count;
}

}  // namespace vorn
