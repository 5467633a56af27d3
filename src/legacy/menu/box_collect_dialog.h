// The dialog in which the older shop's box is opened. The cards are drawn and credited when the box is obtained,
// together with its price, so that quitting loses nothing; the dialog lifts the lid and shows them one by one.
#pragma once

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "legacy/menu/legacy_card_draw.h"

namespace qv {

class Menu_GameManager;
class Shop_Manager;
struct BoxType;

/// A drawn card in the dialog.
class Box_CollectCardPrefab : public Component {
public:
    Ref<Rect> Card_Item;  ///< What moves.
    std::string Card_ID;
    Ref<Image> CardBg_Image, ItemIcon;
    Ref<Label> CardTitle_Text, Count_Text;

    void onStart() override;
    void onSleep() override;
};

class Box_CollectDialog_Input : public Component {
public:
    Ref<Menu_GameManager> GManager;
    Ref<Shop_Manager> shop;
    std::string BoxID;
    const BoxType* CurrentBox = nullptr;

    Ref<Rect> Box_Object, BoxHead, BoxHead_Lock;
    Ref<Group> BoxHead_Group, BoxHead_Light;
    Ref<Image> Box_Image, BoxHead_Back, BoxHead_Front;
    Ref<Node> OpenBox_Btn, CollectBox_Btn;

    Template CollectCard_Prefab;
    Ref<Node> CollectCard_Parrent;

    /// The cards of the box that is on show, already in the inventory.
    void prepare(std::string boxId, std::vector<LegacyDrawnCard> cards);
    void OpenBox();
    void Collect_andClose_Box();

private:
    Routine openingSequence();
    Routine showCards();
    void clearCards();

    std::vector<LegacyDrawnCard> prepared_;
    std::vector<Ref<Box_CollectCardPrefab>> CollectCard_List;
};

}  // namespace qv
