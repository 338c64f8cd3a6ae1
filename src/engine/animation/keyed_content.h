#pragma once

#include "engine/scene/codecs.h"

namespace vorn {

/// The items of a list, or else the node itself: for content in which one entry needs no brackets.
std::span<const Node> OneOrMany(const Node& node);

/// The entries of a map. Anything else but a null is a fault.
std::span<const Node::Entry> EntriesOf(Reader& reader, const Node& node);

struct TimedNode {
    float time = 0;
    Node node;
};

/// Reads a map from seconds to anything, in the order of time.
std::vector<TimedNode> ReadTimed(Reader& reader, const Node& node);

}  // namespace vorn
