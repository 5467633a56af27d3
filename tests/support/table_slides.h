// Checks that an element which an animation slides in and out goes where its table of places says, so that a place
// changed in the table changes on the screen.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "foundation/travel.h"
#include "play/playtest.h"

namespace qv::test {

/// An element, its places in the manager's table, and the manager's operations that bring it in and send it away.
template <class Manager, class Places>
struct TableSlide {
    Ref<Rect> Manager::*element;
    Travel Places::*place;
    void (Manager::*open)();
    void (Manager::*close)();
};

/// The element stands where its builder or the scene's start left it, at one of its places; closing sends it to its
/// hidden place; and once its shown place has moved in the table, opening brings it there, on the screen too.
template <class Manager, class Places>
void expectSlidesByTable(play::Playtest& game, Manager& manager, Places& places,
                         const TableSlide<Manager, Places>& slide) {
    constexpr Vec2 step{-30, 12};
    Travel& travel = places.*slide.place;
    Rect& element = *(manager.*slide.element);
    const std::string name = element.node().name();
    const Vec2 shown = travel.shown;
    EXPECT_THAT(element.position(), testing::AnyOf(travel.hidden, travel.shown)) << name;
    (manager.*slide.open)();
    game.runFor(1s);
    const Box before = element.screenBox();
    (manager.*slide.close)();
    game.runFor(1s);
    EXPECT_EQ(element.position(), travel.hidden) << name;

    travel.shown += step;
    (manager.*slide.open)();
    game.runFor(1s);
    EXPECT_EQ(element.position(), shown + step) << name;
    const Vec2 shift = element.screenBox().min - before.min;
    EXPECT_NEAR(shift.x, step.x * Canvas::scale(), 0.01f) << name;
    EXPECT_NEAR(shift.y, step.y * Canvas::scale(), 0.01f) << name;
}

}  // namespace qv::test
