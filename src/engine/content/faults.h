#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/node.h"

namespace vorn {

/// Collects what is wrong with content, so that all of it is reported in one go, and each fault once.
class Faults {
public:
    void Add(const Node& at, std::string_view message);
    void Add(std::string line);
    void Add(const Faults& others);
    /// "expected `what`, found ...".
    void Expected(const Node& at, std::string_view what);

    bool IsEmpty() const { return lines.empty(); }
    const std::vector<std::string>& Lines() const { return lines; }
    /// Throws a `ContentError` that lists the faults, if there are any.
    void ThrowIfAny() const;

private:
    std::vector<std::string> lines;
    std::set<std::string> known;
};

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorn
