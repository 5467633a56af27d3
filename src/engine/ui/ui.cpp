/*
 * Routes input events to controls and builds the overlay that shows them. A pointer that goes down
 * on a usable control gets a grip, which lasts until release, cancellation or a handover to an
 * outer control that wants the drag; keys have holds that work alike. Both are taken out of their
 * maps before the control hears of the end, so that it hears of it once. The Input phase drops
 * presses and focus on controls that no longer work, and buildOverlay() draws from the topmost
 * element that covers the whole screen.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace qv {
namespace {

constexpr float dragThreshold = 6;   ///< Canvas units that a press may wander and still be a tap.
constexpr float drawingMargin = 32;  ///< Canvas units that shadows and letters may reach beyond their rectangle.

bool works(const Ref<Control>& control) {
    return control && control->isLive() && control->isUsable();
}

bool hidesAllBehind(const Placed& placed) {
    // Half a pixel of slack lets an image whose edge was rounded to just inside the screen still
    // count. Turned or translucent elements do not, nor do rounded corners, through which the
    // scene would show.
    if (placed.alpha < 1 || placed.toScreen[0].y != 0 || !placed.visibleBox().grown(0.5f).contains(Canvas::screenBox()))
        return false;
    const Image* image = placed.node().get<Image>();
    if (!image || !image->isLive() || image->coverage() < 1) return false;
    return !image->sprite().shape() || image->sprite().shape()->radius == 0;
}

/// The gamepad works menus as these keys do.
Key menuKey(Key key) {
    switch (key) {
        case Key::PadA: return Key::Enter;
        case Key::PadB: return Key::Escape;
        case Key::PadLeft: return Key::Left;
        case Key::PadRight: return Key::Right;
        case Key::PadUp: return Key::Up;
        case Key::PadDown: return Key::Down;
        default: return key;
    }
}

Control* boundControl(const Screen& screen, Key key) {
    // Backwards, since later elements are drawn on top: of two controls bound to one key, the
    // upper one that can be tapped wins.
    for (const Placed& placed : screen.elements() | std::views::reverse) {
        Control* control = placed.node().get<Control>();
        if (control && control->answersTo(key) && screen.tapPoint(placed.node())) return control;
    }
    return nullptr;
}

}  // namespace

Ui::Ui() {
    // Each kind of event needs its own handle() for this to compile, hence the empty one for pad
    // axes.
    input().happened.connect(
        *this, [this](const InputEvent& event) { std::visit([this](const auto& each) { handle(each); }, event); });
    world().on(Phase::Input).connect(*this, [this] { cancelPresses(false); });
}

void Ui::setDriver(Tracked* driver) {
    driver_ = driver;
    // A focus that stays shown would keep turning the gamepad's buttons into menu keys; see
    // keyDown().
    if (driver) focus_.set(nullptr, false);
}

// Pointers. Any handler may block input, which cancels the grips, so none is held by reference across a call.

void Ui::handle(const PointerEvent& event) {
    if (event.kind == PointerEvent::Down) return press(event);
    if (event.kind == PointerEvent::Cancel) return endGrip(event.id, Release::Cancelled);
    // The last stretch counts as a drag before the release. It may hand over or cancel the grip,
    // so the grip is looked up again afterwards.
    drag(event.id, event.position);
    if (event.kind == PointerEvent::Move || !grips_.contains(event.id)) return;
    const bool isInside = Screen().controlAt(event.position) == grips_[event.id].control.get();
    endGrip(event.id, isInside ? Release::Inside : Release::Outside);
}

void Ui::press(const PointerEvent& event) {
    Control* control = Screen().controlAt(event.position);
    // One that is greyed out still lets its list be dragged.
    if (control && !control->isUsable()) control = control->node().findAbove<ScrollView>();
    if (!works(control)) control = nullptr;
    // A press on anything that takes no focus clears it, as does every press while there is a
    // driver.
    focus_.set(control && control->takesFocus && !driver_ ? control : nullptr, false);
    if (!control || input().isBlocked()) return;
    const Press press{event.id, event.position, event.position};
    // Stored before onPress(), so that a handler that blocks input finds the grip to cancel.
    grips_[event.id] = {control, press};
    control->onPress(press);
}

void Ui::drag(int pointer, Vec2 position) {
    const auto found = grips_.find(pointer);
    if (found == grips_.end() || found->second.press.position == position || !works(found->second.control)) return;
    Grip& grip = found->second;
    // Only the step since the last event: from 10 to 14 it is 4, wherever the press began.
    grip.press.movement = position - std::exchange(grip.press.position, position);

    const Press press = grip.press;
    Control* taker = grip.control.get();
    // Measured from the start of the press and passed once per grip. At a scale of 2, the 6 units
    // are 12 pixels.
    if (!grip.isDragging && glm::distance(position, press.start) > dragThreshold * Canvas::scale()) {
        grip.isDragging = true;
        while (taker && !(taker->isUsable() && taker->wantsDrag(position - press.start))) taker = taker->outer();
    }
    if (taker && taker != grip.control.get()) {
        // The first control hears of a cancellation, not a tap. The taker then gets a press at the
        // original start, and its grip already counts as dragging, so it is not handed on again.
        endGrip(pointer, Release::Cancelled);
        if (input().isBlocked()) return;
        grips_[pointer] = {taker, press, true};
        taker->onPress({pointer, press.start, press.start});
    }
    // If no control wants the drag, the first one keeps its grip and goes on receiving the
    // movement.
    if (grips_.contains(pointer)) grips_[pointer].control->onDrag(press);
}

void Ui::endGrip(int pointer, Release release) {
    const auto entry = grips_.extract(pointer);
    if (!entry || !entry.mapped().control) return;
    const Grip& grip = entry.mapped();
    // A control that stopped working gets a cancellation, whatever the caller asked for.
    grip.control->onRelease(grip.press, works(grip.control) ? release : Release::Cancelled);
}

void Ui::handle(const WheelEvent& event) {
    const std::optional<Vec2> mouse = input().mouse();
    if (!mouse) return;
    // Goes outward from the control under the mouse until one uses the steps, so an inner list can
    // pass them to an outer one.
    for (Control* control = Screen().controlAt(*mouse); control; control = control->outer())
        if (control->isUsable() && control->onWheel(event.steps)) return;
}

// Keys

void Ui::handle(const KeyEvent& event) {
    if (event.down) return keyDown(event);
    const auto held = keyHolds_.find(event.key);
    if (held == keyHolds_.end()) return;
    endKeyHold(event.key, held->second && isReachable(Screen(), *held->second) ? Release::Inside : Release::Outside);
}

void Ui::keyDown(const KeyEvent& event) {
    // While a driver has the gamepad, its buttons keep their own names here, unless the focus is
    // shown.
    const Key key = driver_ && !focus_.isShown() ? event.key : menuKey(event.key);
    const Screen screen;
    if (focus_.control() && !isReachable(screen, *focus_.control())) focus_.set(nullptr, false);
    Control* focused = focus_.control();

    // The order decides who gets a key: Tab, the focused control, Enter on a shown focus, a bound
    // control, the arrows, and last `unanswered`.
    if (key == Key::Tab) return focus_.step(input().isModifierHeld(Key::Shift));
    if (focused && focused->onKey(key)) return;
    if (key == Key::Enter && focus_.isShown()) {
        // Held under the key as it was pressed, not as translated: PadA acts as Enter, but its
        // release arrives as PadA. Repeats start no new hold.
        if (!event.repeat) holdWithKey(event.key, *focused);
    } else if (Control* bound = boundControl(screen, key)) {
        if (!event.repeat) holdWithKey(event.key, *bound);
    } else if (const Vec2 direction = directionOf(key); direction != Vec2(0)) {
        driver_ ? focus_.set(nullptr, false) : focus_.move(direction);
    } else if (!event.repeat) {
        unanswered(key);
    }
}

void Ui::holdWithKey(Key key, Control& control) {
    keyHolds_[key] = control;
    control.onKeyPress();
}

void Ui::endKeyHold(Key key, Release release) {
    const auto entry = keyHolds_.extract(key);
    if (entry && entry.mapped()) entry.mapped()->onKeyRelease(release);
}

void Ui::handle(const TextEvent& event) {
    if (works(focus_.control())) focus_.control()->onText(event.text);
}

void Ui::handle(const FocusLostEvent&) {
    cancelPresses(true);
}

void Ui::cancelPresses(bool all) {
    // Walks copies, because ending a press erases from the map and runs handlers that may change
    // it further.
    for (const auto& [pointer, grip] : std::map(grips_))
        if (all || !works(grip.control)) endGrip(pointer, Release::Cancelled);
    for (const auto& [key, control] : std::map(keyHolds_))
        if (all || !works(control)) endKeyHold(key, Release::Cancelled);
    if (focus_.control() && !works(focus_.control())) focus_.set(nullptr, false);
}

// Drawing

const Overlay& Ui::buildOverlay() {
    overlay_.vertices.clear();
    overlay_.indices.clear();
    overlay_.batches.clear();
    atlas_.beginFrame(world().screenSize);

    const Screen screen(Screen::Purpose::Drawing);
    const std::optional<Vec2> mouse = input().mouse();
    hovered_ = mouse && !input().isBlocked() ? screen.controlAt(*mouse) : nullptr;

    const auto& elements = screen.elements();
    const auto backdrop = std::find_if(elements.rbegin(), elements.rend(), hidesAllBehind);
    overlay_.hidesScene = backdrop != elements.rend();
    // The base of a reverse iterator lies one past its element: for a backdrop at index 3 it is 4,
    // so 1 is taken off to draw the backdrop too.
    for (const Placed& placed :
         std::span(overlay_.hidesScene ? backdrop.base() - 1 : elements.begin(), elements.end())) {
        if (placed.box().grown(drawingMargin * Canvas::scale()).overlap(placed.clip).isEmpty()) continue;
        for (Widget* widget : placed.rect->widgets()) {
            if (!widget->isLive()) continue;
            Painter painter(overlay_, atlas_, placed);
            widget->draw(painter);
        }
    }
    drawFocusRing(screen);
    return overlay_;
}

void Ui::drawFocusRing(const Screen& screen) {
    constexpr float gap = 1.5f, stroke = 2;
    if (!focus_.isShown() || input().isBlocked() || !isReachable(screen, *focus_.control())) return;
    Placed placed = *screen.find(focus_.control()->node());
    // The ring lies outside the control by gap and stroke, 3.5 units, so the clip grows as much;
    // otherwise the edge of a list would cut it off.
    placed.clip = placed.clip.grown((gap + stroke) * Canvas::scale()).overlap(Canvas::screenBox());
    Painter painter(overlay_, atlas_, placed);
    // The radius grows with the distance, which keeps the corners parallel: 8 becomes 11.5.
    painter.sprite(Sprite::outline(focus_.control()->cornerRadius() + gap + stroke, stroke),
                   painter.area().grown(gap + stroke), {focusColor});
}

}  // namespace qv
