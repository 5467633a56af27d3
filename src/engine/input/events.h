// What a player can do with the devices. Positions are pixels from the screen's bottom left corner.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace qv {

/// The id of the mouse. Any other is a finger.
constexpr int mousePointer = 0;

struct PointerEvent {
    /// A cancelled press ends without counting as a tap.
    enum Kind { Down, Move, Up, Cancel };

    Kind kind;
    Vec2 position{0};
    int id = mousePointer;
};

/// The wheel turned, wherever the mouse is.
struct WheelEvent {
    float steps = 0;  ///< Positive is away from the player.
};

struct KeyEvent {
    Key key;
    bool down = true;
    bool repeat = false;  ///< Sent again because the key is held.
};

struct TextEvent {
    std::string text;  ///< UTF-8, in logical order.
};

/// Sticks run from -1 to 1, right and up; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

struct PadAxisEvent {
    PadAxis axis;
    float value = 0;
};

/// The window lost the keyboard, so no release will arrive for what is held.
struct FocusLostEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, PadAxisEvent, FocusLostEvent>;

}  // namespace qv
