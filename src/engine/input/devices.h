// Turns what the window, the touch screen and the gamepads report into input events. Private to this folder.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/input/events.h"

namespace qv {

class Devices {
public:
    Devices();
    Devices(const Devices&) = delete;
    ~Devices();

    /// Appends all that has happened since the last call. `typing` brings up the system's means of entering text.
    void poll(std::vector<InputEvent>& events, bool typing);
    std::string clipboardText() const;

private:
    using Pad = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    std::optional<InputEvent> translate(const SDL_Event& event);
    PointerEvent touch(PointerEvent::Kind kind, const SDL_TouchFingerEvent& finger);

    bool hasPads_;
    std::map<SDL_JoystickID, Pad> pads_;
    std::map<SDL_FingerID, int> fingers_;
    int lastFingerId_ = mousePointer;
};

}  // namespace qv
