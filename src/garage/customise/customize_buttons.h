// The buttons of the customisation menu: one for each tab, and one for each part on offer.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

class CustomizeMenu;

class CustomizeBtn_Input : public Component {
public:
    Ref<CustomizeMenu> menu;
    std::string _CustomizeMenuID;

    Ref<Image> _CustomizeBgImage;
    Ref<Label> _CustomizeIcon, _CustomizeText;
    Sprite NormalMode_Bg, SlectedMode_Bg;

    void CustomizeTabs_BtnClick();
    void SetBtnSelectMode(bool Isselect);
};

enum class PartMode { Owned = 0, Saved = 1, NotOwned = 2 };

class CustomizeItemBtn_Input : public Component {
public:
    Ref<CustomizeMenu> menu;
    std::string _CurrentMenuID;
    int _ItemID = 0;
    PartMode _BtnModeID = PartMode::Owned;

    Ref<Image> BG_Image, Item_Icon;
    Ref<Image> ItemTexture_Icon;  ///< A plate's, in place of the icon.
    Ref<Label> ItemNumber_txt, Price_Txt;
    Sprite DefaultBgSprite, ActiveBgSprite, LockBgSprite;
    Ref<Node> BorderFlow, Active_State;  ///< They mark the part that the car shows.
    Ref<Node> priceTag, savedMark;

    void CustomizeItem_BtnClick();
    void SetButtonSelect(PartMode ModeID, bool state);
    /// Of a part that has to be paid for; nothing hides the tag.
    void showPrice(std::optional<int> price);
};

}  // namespace qv
