// The upgrade levels of one stat of the car on show: what they add, what the next one costs, and buying it.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/cards/card_catalogue.h"

namespace qv {

class CarDB_Input;
class MenuGame_M;

/// The row of one level.
class UpLine_input : public Component {
public:
    enum class Mode { NotBought = 0, Highest = 1, Bought = 2 };

    Ref<Label> UpgradeID_txt, UpgradeCurrentLevel_txt, UpgradeDarsad_txt;
    Ref<Node> CurrentLevel, IsUpgradeImage;
    Color GreenColor{1}, GrayColor{1};

    void SetLine_Mode(Mode _modeID);
};

class LavazemiUpgrade_Manager : public Component {
public:
    Ref<MenuGame_M> MGame_M;
    Ref<Slider> UpgTabs_Slider;
    std::array<Icon, 4> UpgradesImage;  ///< By stat.
    Ref<Label> Upgrade_icon, statTitle;
    Ref<Label> BeforItemValue_Txt, AfterItemValue_Txt, AfterItemDarsad_Txt, UpgradeBtnPrice_Txt;
    Ref<Node> UpgradeBtn, maxedOut;  ///< One or the other shows.
    Template UpLevelLine_Prefab;
    Ref<Node> UpLevelLines_Parrent;

    Ref<CarDB_Input> CurCarDB;
    CardsUpgradeType CurrentUpgradeType = CardsUpgradeType::Engine;

    /// Shows the stat, and saves what its levels and cards add up to, which is what the car drives with.
    void LoadUpgradeMenuData();
    void UpgradeBtnAction();
    void OnUpgradeMenuBtnAction();
    /// Back to the first stat. Nothing in the game calls it.
    void ResetUpgradeMenu();

private:
    void loadLevels(const UpgradeCardInput& kind);
    void showValues();

    float UpgradeBtnPrice = 0;       ///< Coins for the next level. It is charged unrounded.
    float CurrentUpgradeDarsad = 0;  ///< Percent.
    std::vector<Ref<UpLine_input>> UpLevelLines_List;
};

}  // namespace qv
