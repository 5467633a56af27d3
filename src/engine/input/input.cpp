/*
 * Keeps the input state of one frame and renews it when the world reaches its input phase.
 * beginFrame first clears what belonged to the last frame, then takes in queued events, injected
 * ones before those just polled. Each event goes to the `take` for its type, which updates the
 * state and decides whether listeners of `happened` hear of it. Blocking makes most of these
 * refuse, and releaseAll ends what was held.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/devices.h"

namespace qv {

Input::Input() {
    world().on(Phase::Input).connect(*this, [this] { beginFrame(); });
}

Input::~Input() = default;

void Input::listenToWindow() {
    if (!devices_) devices_ = std::make_unique<Devices>();
}

std::string Input::pastedText() const {
    return devices_ ? devices_->clipboardText() : "";
}

void Input::setTypist(Tracked* field) {
    typist_ = field;
    // The key that ended the typing was meant for the field.
    pressed_.reset();
}

void Input::block(Tracked& owner) {
    // Entries whose owners are gone no longer block, but would pile up.
    std::erase(blockers_, nullptr);
    blockers_.emplace_back(owner);
    // The new blocker is already listed, so listeners to the event below find the input blocked
    // and nothing held.
    releaseAll();
    happened(FocusLostEvent{});
}

bool Input::isBlocked() const {
    return std::ranges::any_of(blockers_, [](const Ref<Tracked>& owner) { return static_cast<bool>(owner); });
}

void Input::beginFrame() {
    // Ended pointers stayed for the rest of their frame so that the game could see them; they go
    // now.
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.ended; });
    // Keeps id and position alone, which resets the movement and both flags.
    for (Pointer& pointer : pointers_) pointer = {pointer.id, pointer.position};
    pressed_.reset();
    released_.reset();
    wheel_ = 0;

    if (devices_) devices_->poll(queue_, isTyping());
    // The queue is emptied before the loop, so an event that a listener injects waits for the next
    // frame and cannot disturb the iteration.
    for (const InputEvent& event : std::exchange(queue_, {}))
        if (std::visit([this](const auto& each) { return take(each); }, event)) happened(event);
}

void Input::releaseAll() {
    for (Pointer& pointer : pointers_) pointer = {.id = pointer.id, .position = pointer.position, .ended = true};
    released_ |= held_;
    held_.reset();
    pressed_.reset();
    wheel_ = 0;
}

bool Input::take(const PointerEvent& event) {
    // Recorded even while blocked, so the position is right once the block ends.
    if (event.id == mousePointer) mouse_ = event.position;
    if (isBlocked()) return false;

    // Ended entries are skipped, so a finger that goes up and down again within a frame starts a
    // second one.
    const auto held =
        std::ranges::find_if(pointers_, [&](const Pointer& each) { return each.id == event.id && !each.ended; });
    if (event.kind == PointerEvent::Down) {
        if (held != pointers_.end()) return false;
        pointers_.push_back({.id = event.id, .position = event.position, .began = true});
        return true;
    }
    // A mouse moving without its button ends here: only mouse_ has changed, and listeners are not
    // told.
    if (held == pointers_.end()) return false;
    // Adds up within the frame: moves of 3 and 4 pixels count as 7.
    held->movement += event.position - held->position;
    held->position = event.position;
    held->ended = event.kind != PointerEvent::Move;
    return true;
}

bool Input::take(const WheelEvent& event) {
    if (isBlocked()) return false;
    wheel_ += event.steps;
    return true;
}

bool Input::take(const KeyEvent& event) {
    if (isBlocked()) return false;
    const int key = index(event.key);
    const bool wasHeld = held_[key];
    // A key that was held through a lock counts as down again from its next repeat, but not as pressed anew.
    held_[key] = event.down;
    if (event.repeat) return wasHeld;
    // Drops a second press, and the late release of a key that releaseAll has already let go.
    if (event.down == wasHeld) return false;
    (event.down ? pressed_ : released_).set(key);
    return true;
}

bool Input::take(const PadAxisEvent& event) {
    // Stored even while blocked, when axis() reports 0, so a stick still held over counts as soon
    // as the block ends.
    axes_[static_cast<int>(event.axis)] = event.value;
    return !isBlocked();
}

bool Input::take(const FocusLostEvent&) {
    releaseAll();
    axes_ = {};
    return true;
}

}  // namespace qv
