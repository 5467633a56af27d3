/*
 * Drains SDL's event queue once per poll and translates what the game cares about into input
 * events, dropping the rest. Mouse and finger positions both pass through toPixels, so they share
 * one coordinate system with its origin at the bottom left. Keyboard keys and pad buttons both
 * become KeyEvents. Open gamepads and the numbers given to fingers are the state kept between
 * polls.
 */
#include "engine/input/devices.h"

#include "engine/core/world.h"

namespace qv {
namespace {

constexpr float stickDeadZone = 0.12f;  ///< Share of a stick's travel that counts as at rest.

// Left and right Shift, Control and Alt share one Key each, as do the two Enter keys. Digit0 is
// listed here because SDL places 0 after 9, while Key places it before 1.
const std::map<int, Key> namedKeys = {
    {SDL_SCANCODE_0, Key::Digit0},       {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},        {SDL_SCANCODE_PAGEUP, Key::PageUp},  {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_MINUS, Key::Minus},    {SDL_SCANCODE_EQUALS, Key::Equals},  {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},   {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_LSHIFT, Key::Shift},   {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},  {SDL_SCANCODE_RCTRL, Key::Control},  {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
};

// Buttons that are not listed, such as a click on a stick, produce no event.
const std::map<int, Key> padButtons = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

std::optional<Key> lookUp(const std::map<int, Key>& keys, int code) {
    const auto found = keys.find(code);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Key> keyAt(SDL_Scancode code) {
    // Works only while both enumerations list the run in the same unbroken order: SDL_SCANCODE_3
    // lies 2 after SDL_SCANCODE_1, and Digit1 + 2 is Digit3. A Key inserted within a run would
    // shift all that follow it.
    const auto after = [code](Key first, SDL_Scancode firstCode) {
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return after(Key::F1, SDL_SCANCODE_F1);
    return lookUp(namedKeys, code);
}

std::optional<InputEvent> keyEvent(std::optional<Key> key, int state, bool repeat = false) {
    // An unmapped key ends here, so callers can pass on a failed lookup unchecked.
    if (!key) return std::nullopt;
    return KeyEvent{*key, state == SDL_PRESSED, repeat};
}

/// From shares of the window's size, counted from its top left.
Vec2 toPixels(Vec2 share) {
    // SDL counts y downwards and the game upwards: a share of 0.25 from the top of an 800 pixel
    // screen is a height of 600.
    return Vec2(share.x, 1 - share.y) * Vec2(world().screenSize);
}

PointerEvent mouse(PointerEvent::Kind kind, Uint32 windowId, int x, int y) {
    // On a dense display the window is measured in larger units than pixels.
    IVec2 size = world().screenSize;
    // If the window is already gone, the screen's size stands in and the division below still has
    // a sensible divisor.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of the unit. In an 800x600 window on a 1600x1200 screen, the
    // corner (0, 0) becomes (1, 1199).
    return {kind, toPixels((Vec2(x, y) + 0.5f) / Vec2(size))};
}

std::optional<InputEvent> axisEvent(const SDL_ControllerAxisEvent& event) {
    // The cast below relies on PadAxis having SDL's order, from the left stick's x to the right
    // trigger; later axes have no counterpart.
    if (event.axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return std::nullopt;
    const auto axis = static_cast<PadAxis>(event.axis);
    // SDL reports a stick pushed down as positive, so both vertical axes are turned round.
    const float raw = event.value / 32767.f * (axis == PadAxis::LeftY || axis == PadAxis::RightY ? -1 : 1);
    // What lies beyond the dead zone is stretched over the full range, so the value grows from 0
    // without a jump: 0.12 gives 0, 0.56 gives 0.5 and 1 gives 1. The clamp also catches -32768,
    // which is slightly below -1, and copysign restores the direction.
    return PadAxisEvent{axis, std::copysign(clamp01((std::abs(raw) - stickDeadZone) / (1 - stickDeadZone)), raw)};
}

}  // namespace

Devices::Devices() : hasPads_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    // With this hint and the next, a touch is not reported a second time as a mouse event, nor a
    // click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

Devices::~Devices() {
    // The pads must be closed before their subsystem ends; left to the member's own destructor,
    // they would be closed after it.
    pads_.clear();
    if (hasPads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::poll(std::vector<InputEvent>& events, bool typing) {
    // Text input is switched only when the wish differs from SDL's state, so an on-screen keyboard
    // is not called up again in every frame.
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = translate(event)) events.push_back(std::move(*translated));
}

std::string Devices::clipboardText() const {
    // SDL allocates the text, so it must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

std::optional<InputEvent> Devices::translate(const SDL_Event& event) {
    switch (event.type) {
        // Quitting goes straight to the world and yields no input event.
        case SDL_QUIT: world().requestQuit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            break;
        case SDL_MOUSEMOTION: return mouse(PointerEvent::Move, event.motion.windowID, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other mouse buttons are ignored.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return mouse(event.button.state == SDL_PRESSED ? PointerEvent::Down : PointerEvent::Up,
                         event.button.windowID, event.button.x, event.button.y);
        // The precise value keeps the fractions of a step that touchpads and smooth wheels send.
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return touch(PointerEvent::Down, event.tfinger);
        case SDL_FINGERMOTION: return touch(PointerEvent::Move, event.tfinger);
        case SDL_FINGERUP: return touch(PointerEvent::Up, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyEvent(keyAt(event.key.keysym.scancode), event.key.state, event.key.repeat);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return keyEvent(lookUp(padButtons, event.cbutton.button), event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return axisEvent(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
            // When a pad is added, `which` is a device index; when one is removed, it is the
            // instance id. The map uses the instance id, so that the removal finds its entry.
            pads_.emplace(SDL_JoystickGetDeviceInstanceID(event.cdevice.which),
                          Pad(SDL_GameControllerOpen(event.cdevice.which), SDL_GameControllerClose));
            break;
        // A pad that is pulled out sends no releases, so all that is held is let go as if the
        // window had lost focus.
        case SDL_CONTROLLERDEVICEREMOVED: pads_.erase(event.cdevice.which); return FocusLostEvent{};
    }
    return std::nullopt;
}

PointerEvent Devices::touch(PointerEvent::Kind kind, const SDL_TouchFingerEvent& finger) {
    const auto [entry, isNew] = fingers_.try_emplace(finger.fingerId);
    // Numbers count up from mousePointer, so the first finger is 1 and none is taken for the
    // mouse. A finger that returns gets a new number, even if SDL uses its id again.
    if (isNew) entry->second = ++lastFingerId_;
    const PointerEvent event{kind, toPixels({finger.x, finger.y}), entry->second};
    // Only now, because the event above still reads the entry.
    if (kind == PointerEvent::Up) fingers_.erase(entry);
    return event;
}

}  // namespace qv
