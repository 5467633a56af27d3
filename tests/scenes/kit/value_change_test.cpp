/*
 * Lays out a value change, with its old value, arrow and new value, in two kinds of row and checks
 * the order and visibility of its parts on the screen. boxOf finds a part among the visible
 * elements, and its empty box stands for a hidden part.
 */
#include <gmock/gmock.h>

#include "engine/core/world.h"

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "scenes/kit/kit.h"

namespace qv::test {
namespace {

struct ValueChanges : testing::Test {
    ValueChanges() { world.screenSize = {800, 450}; }
    ~ValueChanges() { world.shutDown(); }

    static Box boxOf(const Widget& part) {
        for (const VisibleElement& element : visibleElements())
            if (element.node == &part.node()) return element.box;
        return {};
    }

    World world;
    Input in;
    Ui interface;
    // Declared last, because it is built into the scene of a world that must exist first.
    Node& canvas = kit::canvas(world.scene(), "canvas");
};

TEST_F(ValueChanges, ReadFromTheRightWhereverTheyStandAndHideTheChangeAsOne) {
    // Alone in a strip, and at the end of a line that a title begins and stretches.
    Node& strip = kit::dock(kit::row(canvas, "strip"), Side::Top, 30);
    Node& line = kit::dock(kit::row(canvas, "line"), Side::Bottom, 30);
    kit::grow(kit::note(line, "title", "وزن بدنه"));
    for (Node* parent : {&strip, &line}) {
        const kit::ValueChange change = kit::valueChange(*parent, "weight");
        change.before.setText("1050 kg");
        change.after.setText("998");
        // Measured before the change is hidden, for comparison afterwards.
        const Box before = boxOf(change.before), after = boxOf(change.after);
        const Box arrow = boxOf(*change.change.find("arrow")->get<Label>());
        ASSERT_FALSE(after.isEmpty()) << parent->name();
        // From right to left come the old value, the arrow and the new value: 1050 kg, arrow, 998.
        EXPECT_LE(arrow.max.x, before.min.x) << parent->name();
        EXPECT_LE(after.max.x, arrow.min.x) << parent->name();
        EXPECT_LT(std::abs(arrow.center().y - before.center().y), 1) << parent->name();

        change.change.hide();
        EXPECT_TRUE(boxOf(change.after).isEmpty());
        EXPECT_TRUE(boxOf(*change.change.find("arrow")->get<Label>()).isEmpty());
        // Compares sizes and not places, so the old value may move once the change is gone.
        EXPECT_EQ(boxOf(change.before).size(), before.size()) << parent->name();
    }
}

}  // namespace
}  // namespace qv::test
