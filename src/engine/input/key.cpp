/*
 * Converts between keys and their names through one table, indexed by the value of the Key. The
 * assertion checks only the number of names, so a change in the enumeration must be repeated at
 * the same place in the table.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>

namespace qv {
namespace {

// clang-format off
constexpr std::string_view names[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Minus", "Equals",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Shift", "Control", "Alt",
    "PadA", "PadB", "PadX", "PadY", "PadBack", "PadStart", "PadLeftShoulder", "PadRightShoulder",
    "PadLeft", "PadRight", "PadUp", "PadDown",
};
// clang-format on
static_assert(std::size(names) == keyCount);

}  // namespace

std::string_view keyName(Key key) {
    return names[static_cast<int>(key)];
}

std::optional<Key> keyNamed(std::string_view name) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // The whole name must match: "pageup" finds PageUp, while "page" or an empty name finds
    // nothing.
    for (int i = 0; i < keyCount; ++i)
        if (std::ranges::equal(names[i], name, {}, lower, lower)) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace qv
