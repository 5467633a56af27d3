/*
 * Drives the interface with key and text events alone or after a tap, then reads the result from
 * the names that clicked buttons add to `clicks`. Button tests cover moving the focus and bound
 * keys; the field tests add typing, where a key event and a text event travel separately and the
 * field has to claim both. Order matters throughout, since each step starts from the focus, caret
 * and held keys that the last one left.
 */
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "stage.h"

namespace qv::test {
namespace {

struct Keyboard : Stage {
    static void pressAll(std::initializer_list<Key> keys) {
        for (const Key key : keys) press(key);
    }
};

TEST_F(Keyboard, ArrowsAndTabMoveAmongWhatCanBeTapped) {
    button(canvas, "a", {{300, 300}, {400, 350}});
    button(canvas, "greyed", {{150, 300}, {250, 350}}).setUsable(false);
    button(canvas, "b", {{0, 300}, {100, 350}});
    button(canvas, "c", {{20, 100}, {120, 150}});
    button(canvas, "away", {{20, -100}, {120, -50}});

    // The first Enter has no focus to act on. Tab then takes "a", Left passes over "greyed" to
    // "b", and Down reaches "c"; PadDown stays there because "away" lies below the screen.
    pressAll({Key::Enter, Key::Tab, Key::Enter, Key::Left, Key::Enter, Key::Down, Key::PadDown, Key::PadA});
    EXPECT_EQ(takeClicks(), "abc");
    send({KeyEvent{Key::Shift}});
    pressAll({Key::Tab, Key::Enter});
    EXPECT_EQ(takeClicks(), "b");

    ui().setDriver(&canvas);
    pressAll({Key::Up, Key::Enter, Key::PadA});
    EXPECT_EQ(takeClicks(), "");
}

TEST_F(Keyboard, ABoundKeyWorksTheTopmostButtonThatCanBeTapped) {
    button(canvas, "back", {{0, 0}, {100, 50}}).bindKey(Key::Escape);
    Image& shade = put<Image>(canvas, "shade", wholeScreen);
    shade.blocksInput = true;
    press(Key::Escape);
    button(shade.node(), "close", {{200, 0}, {300, 50}}).bindKey(Key::Escape).clicked.connect([&] {
        shade.node().hide();
    });
    // The handler hides the shade on the first event, which uncovers "back" while Escape is still
    // down. The repeat that follows must not click it, or the result would be "closeback".
    send({KeyEvent{Key::Escape}, KeyEvent{Key::Escape, true, true}, KeyEvent{Key::Escape, false}});
    EXPECT_EQ(takeClicks(), "close");
    press(Key::PadB);
    EXPECT_EQ(takeClicks(), "back");
}

TEST_F(Keyboard, OnlyAKeyThatNoControlTakesIsReportedOnce) {
    std::vector<Key> unanswered;
    ui().unanswered.connect([&](Key key) { unanswered.push_back(key); });
    Button& back = button(canvas, "back", {{0, 0}, {100, 50}}).bindKey(Key::Escape);
    button(canvas, "next", {{200, 0}, {300, 50}});
    pressAll({Key::Escape, Key::Left, Key::Tab});
    back.node().hide();
    // One report for press, repeat and release together; PadB below gives the second, and it
    // arrives as Key::Escape.
    send({KeyEvent{Key::Escape}, KeyEvent{Key::Escape, true, true}, KeyEvent{Key::Escape, false}});
    press(Key::PadB);
    EXPECT_EQ(takeClicks(), "back");
    EXPECT_THAT(unanswered, testing::ElementsAre(Key::Escape, Key::Escape));
}

TEST_F(Keyboard, AFieldEditsPersianAndKeepsItsKeysFromTheGame) {
    button(canvas, "horn", {{0, 100}, {100, 150}}).bindKey(Key::H);
    TextField& field = put<TextField>(canvas, "field", {{0, 0}, {200, 40}});
    field.maxLength = 5;
    send({TextEvent{"x"}});
    tap(field.node());
    send({KeyEvent{Key::H}, TextEvent{"سل\nم\xff"}});
    EXPECT_FALSE(in.isDown(Key::H));
    // Right steps back over one letter, as the text runs leftwards, so the caret stands before the
    // last of three letters. With room for five, two of the four alefs typed next fit in.
    press(Key::Right);
    send({KeyEvent{Key::H, false}, TextEvent{"اااا"}});
    EXPECT_EQ(field.text(), "سلاام");
    // The first Backspace removes an alef; the one after Home and the Delete after End have
    // nothing to remove. Enter ends the editing, so H sounds the horn again below.
    pressAll({Key::Backspace, Key::Home, Key::Backspace, Key::End, Key::Delete, Key::Enter});
    EXPECT_EQ(field.text(), "سلام");
    EXPECT_EQ(clicks, "");

    pressAll({Key::H, Key::Tab, Key::Tab, Key::Tab});
    tap(field.node());
    field.node().hide();
    runFrames();
    EXPECT_FALSE(in.isTyping());
    EXPECT_EQ(clicks, "horn");
}

TEST_F(Keyboard, ADigitsFieldTakesPersianDigitsAndASecondTapPlacesTheCaret) {
    TextField& field = put<TextField>(canvas, "field", {{0, 0}, {200, 40}});
    field.digitsOnly = true;
    field.setText("۴a-2");
    // The filtered text is "42". The first tap starts typing at its end, giving "427"; the second
    // moves the caret to the left edge, giving "1427".
    for (const char* digit : {"٧", "1"}) {
        tapAt({5, 20});
        send({TextEvent{digit}});
    }
    EXPECT_EQ(field.text(), "1427");
}

}  // namespace
}  // namespace qv::test
