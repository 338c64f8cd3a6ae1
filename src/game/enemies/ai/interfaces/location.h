#pragma once

#include "engine/scene/codecs.h"

namespace vorn {

/// A numbered part of the level. Content gives a name, or a number up to `kLastLocation`.
enum class Location { Initial = 1, SilentLocation = 2 };

inline constexpr int kLastLocation = 5;

template <>
struct Codec<Location> {
    static void Read(Reader& reader, const Node& node, Location& value);
};

}  // namespace vorn
