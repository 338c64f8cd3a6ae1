#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/async/names.h"

namespace vorn {

/// A key of the keyboard or a button of the mouse. Letters, digits and function keys are contiguous ranges.
enum class Key : std::uint8_t {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    // clang-format on
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::MouseMiddle) + 1;

template <>
inline constexpr int kEnumLimit<Key> = kKeyCount;

}  // namespace vorn
