#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vorn {

/// Feeds arbitrary bytes to something that reads outside input. It may refuse them, but must come back.
struct FuzzTarget {
    std::string_view name;
    void (*feed)(const std::string& bytes);
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace vorn
