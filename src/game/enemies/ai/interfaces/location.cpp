/*
 * Reads a location by comparing the text with each number up to kLastLocation and with the enum's
 * names, so "3" is accepted although no enumerator has that value.
 */
#include "game/enemies/ai/interfaces/location.h"

namespace vorn {

void Codec<Location>::Read(Reader& reader, const Node& node, Location& value) {
    for (int number = static_cast<int>(Location::Initial); number <= kLastLocation; ++number) {
        const auto location = static_cast<Location>(number);
        if (node.Text() == std::to_string(number) || EnumFromName<Location>(node.Text()) == location) {
            value = location;
            return;
        }
    }
    // Reached when nothing matched, for example with "0" or "6"; the value is left as it was.
    reader.Expected(node, fmt::format("Initial, SilentLocation or a number from 1 to {}", kLastLocation));
}

}  // namespace vorn
