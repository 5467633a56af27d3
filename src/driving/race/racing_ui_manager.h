// The results screen of story races and racing levels.
#pragma once

#include <array>

#include "driving/hub/results_look.h"

namespace qv {

class GPlayLevel_Manager;
class GPlay_RaceSetup;
class GRaceCar_Setup;

struct RacingUI_Input : ResultsLook {
    Color TitleColor{1}, TitleColorShadow{1};  ///< Of the player's place, and of its ending.
};

class RacingUI_Manager : public Component, public ResultsDecor {
public:
    using Racers = std::vector<Ref<GRaceCar_Setup>>;

    Ref<GPlayLevel_Manager> GPlayLvlM_Script;
    std::array<RacingUI_Input, 2> ListOF_RacingUI;  ///< Won, lost.

    Template PlayerPosition_Prefab;
    Ref<Node> PlayerPositionS_Parrent;
    std::vector<Ref<Node>> PlayerPosition_List;
    Ref<Label> RaceTimer_txt, PositionID_Txt, PositionIDType_Txt;

    Ref<Node> RiwardItem;
    Ref<Label> RiwardTitle_txt;
    Ref<Image> RiwardCarItem_Icon, RiwardCoinItem_Icon, RiwardBoxItem_Icon;

    Ref<Node> RestartLvl_Btn, NextLvl_Btn;
    Ref<Label> restartTires;  ///< What a restart costs.

    /// Fills the screen and opens it. The cars are in the order they finished.
    void RacingFinalUI_Active(bool IsWin, float Timer, const Racers& _ListOf_AllRacerCars,
                              const GPlay_RaceSetup& _RaceSetup);
    void RacingFinalUIBtns_Manager(ResultsCommand ID);

private:
    void showPodium(const Racers& racers);
    void showReward(const GPlay_RaceSetup& race);
};

}  // namespace qv
