// The builders of the level selection, and the parts that its screens share.
#pragma once

#include "garage/levels/menu_levels_m.h"
#include "scenes/garage/garage_layout.h"

namespace qv {

/// The mode menu and the three lists behind it.
void buildLevelSelection(GarageLayout& garage);

namespace levelScreens {

inline constexpr kit::Palette palette = kit::mainPalette;
/// Canvas units: every page is a sheet of this size in the middle of the room below the top bar.
constexpr Vec2 sheetSize{776, 392};

// Each fills its page, which is such a sheet.

void buildModes(Node& page, MenuLevels_M& levels);
void buildStory(Node& page, MenuLevels_M& levels);
void buildRacing(Node& page, MenuLevels_M& levels);
void buildParking(Node& page, MenuLevels_M& levels);

/// Places something by its top right corner, `from` canvas units left of and below its parent's.
template <class T>
T& fromRight(T& element, Vec2 from, Vec2 size) {
    return kit::pin(element, anchor::topRight, -from, size);
}
/// The same by the top left corners.
template <class T>
T& fromLeft(T& element, Vec2 from, Vec2 size) {
    return kit::pin(element, anchor::topLeft, {from.x, -from.y}, size);
}

/// Makes an item's node a button that calls one of the item's commands.
template <class Item>
void onTap(Item& item, void (Item::*command)()) {
    item.node().template add<Button>().clicked.connect([&item, command] { (item.*command)(); });
}

/// A rounded background of any size, shaded from top to bottom, with a line round it.
Sprite tile(Color top, Color bottom, Color edge);
Sprite plainTile();
Sprite goldTile();
Sprite doneTile();
Sprite circuitOutline(std::string_view circuit);

/// Rounds off the corners of a picture that lies `radius / 3` inside `parent`.
void frame(Node& parent, float radius);
/// An icon and a number to its left. Returns the number's label; place the whole, `kit::frameOf(label)`.
Label& count(kit::Element parent, std::string name, Icon icon);
/// A green disc with a tick.
Node& doneMark(kit::Element parent, std::string name, float size);

/// A line across a panel, `top` canvas units down it, with the opponents' class and a bar for their upgrades.
struct Opposition {
    Image &carClass, &difficulty;
};
Opposition opposition(Node& panel, float top);

/// The main button along a panel's bottom. Returns the label of its cost in tyres.
Label& startButton(Node& panel, kit::Action start);
inline Node& buttonOf(const Label& cost) {
    return cost.node().findAbove<Button>()->node();
}
/// What shows in the start button's place.
Node& startNote(Node& panel, std::string name, Icon icon, Text text, Color color);

}  // namespace levelScreens
}  // namespace qv
