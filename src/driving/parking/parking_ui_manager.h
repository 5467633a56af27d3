// The results screen of parking levels. It decides the cup, and pays for it.
#pragma once

#include <array>

#include "driving/hub/results_look.h"
#include "foundation/levels/level_catalogue.h"

namespace qv {

class GPlayLevel_Manager;

using UI_Input = ResultsLook;

class ParkingUI_Manager : public Component, public ResultsDecor {
public:
    static constexpr int restartTires = 1;

    Ref<GPlayLevel_Manager> GPlayLvlM_Script;
    std::array<UI_Input, 4> ListOF_ParkingUI;  ///< By Cup.

    Template ParkCupRank_Prefab;
    Ref<Node> ParkCupRanks_Parrent;
    std::vector<Ref<Node>> ParkCupRanks_List;
    Ref<Label> ParkTimer_txt, ParkCollision_txt, RiwardTitle_txt;
    Ref<Node> RiwardItem, RestartLvl_Btn, NextLvl_Btn;

    int Park_CurrentCollision = 0, Park_MaxCollision = 0;

    std::string collisionsText() const { return fmt::format("{}/{}", Park_CurrentCollision, Park_MaxCollision); }
    /// Fills the screen and opens it. Each cup that is better than the level's best so far is paid.
    void ParkingFinalUI_Active(float FinishTimer, const ParkingLevel_Input& CurrentLevelData);
    void ParkingFinalUIBtns_Manager(ResultsCommand ID);

private:
    Cup cupFor(float seconds, const ParkingLevel_Input& level) const;
    void award(Cup cup, const ParkingLevel_Input& level);
};

}  // namespace qv
