// The dialog in which a box is opened and its cards are turned over, one by one. It only shows them: they are in the
// inventory before it appears, so that nothing is lost however it ends.
#pragma once

#include "engine/ui/group.h"
#include "garage/shop/box_opening_places.h"
#include "garage/shop/collect_buttons.h"

namespace qv {

class MenuShop_M;

struct DrawnCard {
    const Card* card = nullptr;
    int copies = 0;
};

class BoxOpening : public Component {
public:
    Ref<MenuShop_M> shop;
    BoxOpeningPlaces places;
    Ref<Node> BoxRiwards_PopUp;
    Ref<Group> BoxRiwards_BgBlack, CollectCardsList_BG;
    Ref<Rect> CollectBox_Bg;
    Ref<Image> CollectBox_Icon;
    Ref<Image> CollectBoxBG_Icon, CollectBoxCardsBG_Icon;  ///< They take the box's colour.
    Ref<Label> CollectBox_TitleTxt;
    Template CollectBoxCard_Prefab;
    Ref<Node> CollectBoxCards_Parrent;
    Signal<> lidOpened;

    /// In place of a box that is still on show.
    void show(const BoxesType& box, std::vector<DrawnCard> cards);
    /// A press on the box. It counts only while the dialog waits for one.
    void press() { isPressed_ = true; }

private:
    Routine BoxesRiwardDialogAnim_Manager(const BoxesType* box, std::vector<DrawnCard> cards);
    void reset();
    Routine presentBox(const BoxesType* box);
    Routine openBox(const BoxesType* box, std::vector<DrawnCard> cards);
    Routine turnCardsOver();
    Routine close();
    void invite(const Shaped& caption, float pulseScale) const;
    Wait nextPress();
    void restBox() const;

    std::vector<Ref<ShopCardBtnInput>> CollectBoxCards_List;
    bool isPressed_ = false;
};

}  // namespace qv
