/*
 * Checks the path from logical text to drawn pixels: `shape` joins letters and puts them in visual
 * order, `typeset` breaks and sizes lines, and `drawText` inks them into a picture. Text that is
 * already `Shaped` must not be shaped again, as that would reverse it, so plain and shaped text
 * are passed in separately.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_block.h"

namespace qv {
namespace {

TEST(Shaping, JoinsAndOrdersLetters) {
    const std::pair<std::string, std::string> cases[] = {
        {"سلام", "\ufee1\ufefc\ufeb3"},
        {"پژ 25 GT", "GT 25 \ufb8b\ufb58"},
        {"ب\u200cب", "\ufe8f\ufe8f"},
        {"(ب)\n4 / 10", "(\ufe8f)\n4 / 10"},
        {"3D:05:07 100%", "3D:05:07 100%"},
        {"", ""},
        {"a\xff\xc0\x80\xed\xa0\x80z\xd8", "a\ufffd\ufffd\ufffdz\ufffd"},
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(shape(logical).str(), visual) << logical;
}

TEST(Shaping, FillsPlacesWithoutShapingTwice) {
    // A place without an argument and an unclosed brace stay as written.
    EXPECT_EQ(Shaped("{1}|{0}|{2}|{3}|{").with(12, "سلام", shape("سلام")),
              shape("سلام") + Shaped("|12|") + shape("سلام") + Shaped("|{3}|{"));
}

TEST(Typesetting, LogicalTextWrapsWithItsFirstWordsOnTop) {
    // Just wide enough for the last two words, so the break must fall after the second. Breaking
    // text already in visual order would put the last words on top.
    const float width = widthOf(decodeUtf8(shape("چهار پنج").str()), Font::Regular) * 20 + 1;
    const TextBlock block = typeset("یک دو چهار پنج", Font::Regular, 20, {width, 100}, anchor::right);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(encodeUtf8(block.lines[0].visual), shape("یک دو").str());
    EXPECT_GT(block.lines[0].box.min.y, block.lines[1].box.max.y);
    EXPECT_FLOAT_EQ(block.lines[0].box.max.x, width);
    EXPECT_EQ(block.size, 20);
}

TEST(Typesetting, ShapedTextShrinksToALimit) {
    const Shaped text = shape("یک دو چهار پنج");
    const float width = widthOf(decodeUtf8(text.str()), Font::Regular) * 20;
    // Seven tenths of the width calls for a size of about 14. Three tenths would call for 6, which
    // is below what shrinking allows, so that block doesn't fit.
    const TextBlock block = typeset(text, Font::Regular, 20, {width * 0.7f, 100}, anchor::center);
    EXPECT_TRUE(block.fits);
    EXPECT_EQ(block.lines.size(), 1u);
    EXPECT_NEAR(block.size, 14, 1);
    EXPECT_FALSE(typeset(text, Font::Regular, 20, {width * 0.3f, 100}, anchor::center).fits);
}

TEST(Typesetting, DrawsIntoTheGivenPartOfAPicture) {
    Pixmap picture({100, 80}, rgb(0xffffff));
    drawText(picture, "ب 42", {{0, 40}, {100, 80}}, 30, rgb(0x000000));
    int inked[2] = {};
    // The box is measured from the bottom and picture rows from the top, so ink in the upper half
    // counts in `inked[0]`.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) inked[y / 40] += picture.at(x, y).r < 128;
    EXPECT_GT(inked[0], 200);
    EXPECT_EQ(inked[1], 0);
    drawText(picture, "cut by every edge", {{-200, -50}, {300, 130}}, 150, rgb(0x000000));
}

}  // namespace
}  // namespace qv
