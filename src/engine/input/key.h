// Keys by their place on the keyboard, whatever its language, and the buttons of a gamepad.
#pragma once

#include <optional>
#include <string_view>

namespace qv {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown, Minus, Equals,
    Space, Enter, Escape, Tab, Backspace, Delete, Shift, Control, Alt,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftShoulder, PadRightShoulder, PadLeft, PadRight, PadUp, PadDown,
};
// clang-format on

constexpr int keyCount = static_cast<int>(Key::PadDown) + 1;

/// As in the enumeration, but "0" to "9" for the digits.
std::string_view keyName(Key key);
/// Capitals do not matter.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace qv
