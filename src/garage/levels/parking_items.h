// The parts of the parking screen: a level's button, and the row of one cup.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"

namespace qv {

class ParkingLevelBtn_Input : public Component {
public:
    std::string LevelID;  ///< The level's `StageName`.
    LevelState ModeID{};
    Ref<Label> LevelID_Txt;
    Ref<Image> Bg_Image, BronzeCup_Icon, SilverCup_Icon, GoldCup_Icon;
    Sprite Default_Bg, Lock_Bg, Bronze_Bg, Silver_Bg, Gold_Bg;
    Color ActiveColor{1}, DeActiveColor{1};  ///< Of a cup that is won, and of one that is not.
    Ref<Node> Select_Flow, lock;

    void LevelBtnClickAction();
    void SelectLevelBtn(bool selected);
    void ParkingLevelBtn_LoadData();
};

enum class ParkingRiwardType { Bronze = 0, Silver = 1, Gold = 2 };

class ParkingRiwardItem_Input : public Component {
public:
    ParkingRiwardType RiwardType{};
    Ref<Image> BgImage, cup;
    Sprite BronzeBg, SilverBg, GoldBg;
    std::array<Sprite, 3> cupPictures;  ///< By ParkingRiwardType.
    Ref<Label> TimerTxt, RiwardTxt;
    Ref<Node> RirwardItem, IsComplete;

    void RiwardItem_IsComplete(bool complete);
    void RiwardItem_LoadData();
};

}  // namespace qv
