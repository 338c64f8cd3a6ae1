#pragma once

#include "support/test_world.h"

namespace vorn {

/// Whether the element of that name can be seen now, and what its first label says.
bool IsShown(World& world, std::string_view element);
std::string TextOf(World& world, std::string_view element);
bool IsTappable(World& world, std::string_view element);

/// Waits until a finger would reach the element and taps it, `across` of the way from its left edge to its right.
/// Throws when it stays out of reach.
void Tap(TestWorld& world, std::string_view element, float across = 0.5f);

}  // namespace vorn
