// The buttons of the two car strips, and the car shop's paint swatches.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

class MenuGame_M;

enum class SlotMode { Owned = 0, Current = 1, Empty = 2, Locked = 3 };

/// One owned copy, an empty slot, or the locked slot that ends the strip.
class MyCars_Btn_Input : public Component {
public:
    Ref<MenuGame_M> hub;
    std::string _CarID;  ///< Empty for a slot without a car.
    int _CarPosID = 0;
    std::string _CarFull_ID;
    SlotMode _BtnModeID = SlotMode::Owned;

    Ref<Label> CarModel_Txt;
    Ref<Image> BG_Image, Car_Icon, CarClass_Icon;
    Ref<Node> Active_State, BorderFlow;
    Ref<Node> Normal_BG, NewSlot_BG, Lock_BG;
    std::array<Sprite, 4> BtnBgSprite;  ///< By SlotMode.

    void MyCarBtn_Click();
    void SetButtonSelect(SlotMode ModeID, bool state);
};

class CarShop_Btn_Input : public Component {
public:
    Ref<MenuGame_M> hub;
    std::string _CarID;
    bool IsNew = false;

    Ref<Label> CarModel_Txt;
    Ref<Image> BtnBG_Image, Car_Icon, CarClass_Icon;
    Ref<Node> Active_State, BorderFlow, Is_New;
    std::array<Sprite, 2> BtnBgSprite;  ///< Normal, selected.

    void CarShopBtn_Click();
    void SetButtonSelect(bool state);
    void onStart() override { refreshBadge(); }

private:
    void refreshBadge();
};

class CarShopColors_Input : public Component {
public:
    Ref<MenuGame_M> hub;
    int Color_ID = 0;
    Ref<Image> Color_Image;
    Ref<Node> Active_State;

    void CarShopColor_BtnClick();
};

}  // namespace qv
