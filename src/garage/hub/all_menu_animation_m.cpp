/*
 * Moves the garage from menu to menu by means of the rows in ListOfUIMenu, which are linked
 * through BackMenuID. Opening a menu enters its row and plays the closing tween of the menu it
 * goes back to; closing does the reverse. Entering a row records it in CurrentMenuID, and the back
 * button later looks up that id to run the row's own close command. The two helpers at the end
 * restart a tween on one element.
 */
#include "garage/hub/all_menu_animation_m.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace qv {

// An id without a row does nothing. The menu that closes is the row's BackMenuID, not
// CurrentMenuID, so a menu should be opened from the one it goes back to.
void AllMenuAnimation_M::OpenMenu(const std::string& _MenuID) {
    for (const UIMenu_Input& row : ListOfUIMenu) {
        if (row.MenuID != _MenuID) continue;
        enter(row);
        AllMenuAnim_Manager(row.BackMenuID, false);
    }
}

void AllMenuAnimation_M::CloseMenu(const std::string& _MenuID) {
    // An unknown id resolves to row 0, which an empty table does not have.
    if (ListOfUIMenu.empty()) return;
    const UIMenu_Input& closing = ListOfUIMenu[FindMenuID_ByName(_MenuID)];
    AllMenuAnim_Manager(closing.MenuID, false);
    for (const UIMenu_Input& row : ListOfUIMenu)
        if (row.MenuID == closing.BackMenuID) enter(row);
}

void AllMenuAnimation_M::enter(const UIMenu_Input& row) {
    AllMenuAnim_Manager(row.MenuID, true);
    CurrentMenuID = row.MenuID;
    BackBtnUpdate(row.BackMenuID);
    BackMenuBtn->node().findBelow<Label>()->setText(row.MenuName);
}

// The id picks the tween, and one that matches nothing, such as the empty BackMenuID of a top
// menu, plays nothing. A new menu needs a line here as well as a row in the table.
void AllMenuAnimation_M::AllMenuAnim_Manager(const std::string& MenuID, bool IsEnter) {
    const auto playLevels = [&](LevelsPage page) {
        IsEnter ? SelectLevelsUI_AnimOpen(page) : SelectLevelsUI_AnimClose(page);
    };
    if (MenuID == menus::general) IsEnter ? GeneralUI_AnimOpen() : GeneralUI_AnimClose();
    if (MenuID == menus::shop) IsEnter ? ShopUI_AnimOpen() : ShopUI_AnimClose();
    if (MenuID == menus::carShop) IsEnter ? CarsShopUI_AnimOpen() : CarsShopUI_AnimClose();
    if (MenuID == menus::myCars) IsEnter ? MyCarsUI_AnimOpen() : MyCarsUI_AnimClose();
    if (MenuID == menus::customize) IsEnter ? CustomizeCarsUI_AnimOpen() : CustomizeCarsUI_AnimClose();
    if (MenuID == menus::accessories) IsEnter ? LavazemiUI_AnimOpen() : LavazemiUI_AnimClose();
    if (MenuID == menus::challenges) IsEnter ? ChallengeAndGiftUI_AnimOpen() : ChallengeAndGiftUI_AnimClose();
    if (MenuID == menus::levels) playLevels(LevelsPage::Modes);
    if (MenuID == menus::story) playLevels(LevelsPage::Story);
    if (MenuID == menus::parking) playLevels(LevelsPage::Parking);
    if (MenuID == menus::racing) playLevels(LevelsPage::Racing);
}

int AllMenuAnimation_M::FindMenuID_ByName(const std::string& _MenuID) const {
    const auto row = std::ranges::find(ListOfUIMenu, _MenuID, &UIMenu_Input::MenuID);
    return row == ListOfUIMenu.end() ? 0 : static_cast<int>(row - ListOfUIMenu.begin());
}

// The argument is the menu to go back to, not the one being shown. The old tween is stopped first,
// or it would go on moving the button after it has been put at its hidden place.
void AllMenuAnimation_M::BackBtnUpdate(const std::string& _MenuID) {
    tween(BackMenuBtn).stop();
    BackMenuBtn->node().setShown(!_MenuID.empty());
    BackMenuBtn->setPosition(places.backButton.hidden);
    if (!_MenuID.empty()) tween(BackMenuBtn).move(places.backButton.shown, 0.45s).ease(Ease::Linear);
}

void AllMenuAnimation_M::ListOfBeckMenuAction() {
    const auto row = std::ranges::find(ListOfUIMenu, CurrentMenuID, &UIMenu_Input::MenuID);
    if (row != ListOfUIMenu.end() && row->close) row->close();
}

// Each pass runs one close command, which must change CurrentMenuID before it returns. If story
// goes back to levels and levels to general, two passes are needed. An unchanged id ends the loop,
// which would otherwise never finish when a menu stays open.
bool AllMenuAnimation_M::backToGeneral() {
    while (CurrentMenuID != menus::general) {
        const std::string before = CurrentMenuID;
        ListOfBeckMenuAction();
        if (CurrentMenuID == before) return false;
    }
    return true;
}

void AllMenuAnimation_M::KillAndAnimate(Rect& target, Vec2 from, Vec2 to, Seconds duration, Seconds delay) {
    // The element jumps to its start at once, so it waits there during the delay.
    target.setPosition(from);
    tween(target).stop().move(to, duration).delay(delay);
}

// Only the vertical offsets are animated, packed as one pair. The horizontal ones are read again
// at each step, so they keep whatever value they have.
void AllMenuAnimation_M::AnimateVerticalOffset(Rect& target, float minY, float maxY, Seconds duration) {
    const auto get = [](const Rect& rect) { return Vec2(rect.offsetMin().y, rect.offsetMax().y); };
    const auto set = [](Rect& rect, Vec2 y) {
        rect.setOffsetMin({rect.offsetMin().x, y[0]});
        rect.setOffsetMax({rect.offsetMax().x, y[1]});
    };
    tween(target).stop().change(get, set, Vec2(minY, maxY), duration);
}

}  // namespace qv
