/*
 * Gathers fault messages in the order they arrive. The other overloads end in the one for a line,
 * which drops repeats.
 */
#include "engine/content/faults.h"

#include <fmt/format.h>

namespace vorn {

void Faults::Add(const Node& at, std::string_view message) { Add(fmt::format("{}: {}", at.Where(), message)); }

void Faults::Add(std::string line) {
    // The set keeps its own copy, so the line can still be moved.
    if (known.insert(line).second) lines.push_back(std::move(line));
}

void Faults::Add(const Faults& others) {
    for (const std::string& line : others.lines) Add(line);
}

void Faults::Expected(const Node& at, std::string_view what) {
    Add(at, fmt::format("expected {}, found {}", what, at.Summary()));
}

void Faults::ThrowIfAny() const {
    if (!IsEmpty()) throw ContentError(fmt::format("{}", fmt::join(lines, "\n")));
}

}  // namespace vorn
