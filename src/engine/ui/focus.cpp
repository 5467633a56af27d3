/*
 * Moves the keyboard focus over a list of stops that is built afresh from the screen at each step
 * or move, in drawing order. Tab goes through that list by position, while the arrows weigh the
 * stops' boxes by distance. Both end in show(), which scrolls the chosen control into view and
 * then hands it the focus through set().
 */
#include "engine/ui/focus.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"

namespace qv {
namespace {

struct Stop {
    Control* control;
    Box box;
};

bool isStop(const Control& control) {
    // A view with nothing in it to step through can only be scrolled by having the focus itself.
    const auto* view = dynamic_cast<const ScrollView*>(&control);
    return control.takesFocus || (view && view->range() > 0 && !view->content().findBelow<Control>());
}

std::vector<Stop> stopsOn(const Screen& screen) {
    std::vector<Stop> stops;
    for (const Placed& placed : screen.elements()) {
        Control* control = placed.node().get<Control>();
        if (control && isStop(*control) && isReachable(screen, *control)) stops.push_back({control, placed.box()});
    }
    return stops;
}

/// How far `to` is from `from` for a move that way, where straying sideways counts for more. Infinite when behind.
float effort(const Box& from, const Box& to, Vec2 direction) {
    // Moving right between boxes with a gap of 50 across and 10 up, and centres 158 apart, costs
    // 50 + 10 * 4 + 158 * 0.2, about 122.
    constexpr float sidewaysWeight = 4, offCenterWeight = 0.2f;
    const Vec2 offset = to.center() - from.center(), along = glm::abs(direction), across = 1.f - along;
    // The centres must be at least half the smaller box's length apart that way. The current stop
    // has an offset of zero, so it comes out infinite and is not chosen over another.
    const float least = std::min(glm::dot(from.size(), along), glm::dot(to.size(), along)) / 2;
    if (glm::dot(offset, direction) < least) return INFINITY;
    const Vec2 gap = glm::max(-from.overlap(to).size(), 0.f);
    return glm::dot(gap, along + across * sidewaysWeight) + glm::length(offset) * offCenterWeight;
}

}  // namespace

bool isReachable(const Screen& screen, const Control& control) {
    const Placed* placed = screen.find(control.node());
    if (!placed || !placed->takesInput || !control.isLive() || !control.isUsable()) return false;
    if (screen.tapPoint(control.node())) return true;
    // In sight but with no point to tap means that something covers it.
    if (!placed->visibleBox().isEmpty() && !control.node().get<ScrollView>()) return false;

    // Out of sight, or a view that its own content covers: it depends on the nearest view that is in sight.
    for (const Control* outer = &control; outer; outer = outer->outer()) {
        const auto* view = dynamic_cast<const ScrollView*>(outer);
        if (!view) continue;
        if (view != &control && !view->canReveal(control.rect())) return false;
        const Box box = screen.find(view->node())->visibleBox();
        // This view is itself scrolled out of sight, so the next one up must be able to reveal the
        // control too.
        if (box.isEmpty()) continue;
        const Node* top = screen.topAt(box.center());
        return top && top->isWithin(view->node());
    }
    return false;
}

void Focus::set(Control* control, bool shown) {
    shown_ = shown;
    // The new control is stored before either callback runs, so control() already gives it there.
    // The ring is updated even when the control stays the same.
    Control* previous = std::exchange(control_, control).get();
    if (previous == control) return;
    if (previous) previous->onFocus(false);
    if (control) control->onFocus(true);
}

void Focus::show(Control& control) {
    // The views scroll from the innermost outwards.
    for (Control* outer = control.outer(); outer; outer = outer->outer()) outer->reveal(control.rect());
    set(&control, true);
}

void Focus::step(bool backward) {
    std::vector<Stop> stops = stopsOn(Screen());
    if (stops.empty()) return set(nullptr, false);
    if (backward) std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, control(), &Stop::control);
    // The front serves both when the focus is on the last stop and when it is on none.
    show(*(stops.end() - current > 1 ? current[1] : stops.front()).control);
}

void Focus::move(Vec2 direction) {
    const std::vector<Stop> stops = stopsOn(Screen());
    const auto current = std::ranges::find(stops, control(), &Stop::control);
    if (current == stops.end()) return step(false);
    const auto effortTo = [&](const Stop& stop) { return effort(current->box, stop.box, direction); };
    const Stop& nearest = *std::ranges::min_element(stops, {}, effortTo);
    // With nothing that way the focus stays, but its ring shows and it is scrolled back into view.
    show(*(std::isinf(effortTo(nearest)) ? *current : nearest).control);
}

}  // namespace qv
