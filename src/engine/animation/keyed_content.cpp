/*
 * Helpers that let content be written in short forms: a single entry in place of a list, and a map
 * whose keys are times.
 */
#include "engine/animation/keyed_content.h"

namespace vorn {

std::span<const Node> OneOrMany(const Node& node) {
    // A null is treated as a list and not as one entry.
    return node.IsList() || node.IsNull() ? node.Items() : std::span{&node, 1};
}

std::span<const Node::Entry> EntriesOf(Reader& reader, const Node& node) {
    if (!node.IsMap() && !node.IsNull()) reader.Expected(node, "a map");
    return node.Entries();
}

std::vector<TimedNode> ReadTimed(Reader& reader, const Node& node) {
    std::vector<TimedNode> timed;
    for (const auto& [key, value] : EntriesOf(reader, node)) {
        const auto time = reader.Read<float>(key);
        if (time < 0) reader.Expected(key, "a time of 0 or more");
        timed.push_back({time, value});
    }
    // Sorted by the numbers read, so content may list its times in whatever order it likes.
    std::ranges::sort(timed, {}, &TimedNode::time);
    return timed;
}

}  // namespace vorn
