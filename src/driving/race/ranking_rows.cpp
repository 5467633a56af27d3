/*
 * Each loader colours one racer's row by place and by whether it is the player's; neither writes
 * any text.
 */
#include "driving/race/ranking_rows.h"

namespace qv {

void RacerPositionBtn_Input::RacerPositionBtn_LoadValue() {
    constexpr Color green{0, 1, 0, 1}, white{1}, noMedal{1, 1, 1, 0.8f};
    const bool hasMedal = PositionID < podiumPlaces;
    RacerName_txt->setColor(IsPlayer ? green : white);
    Bg_Image->setColor(hasMedal ? std::array{GoldColor, SilverColor, BronzeColor}[PositionID] : noMedal);
    PositionBg_Image->node().setShown(hasMedal);
    if (hasMedal) PositionBg_Image->setSprite(PositionBgList[PositionID]);
}

void RaceRankItem_Input::RaceRankItem_LoadData(int PositionID, bool IsPlayer) {
    PlayerName_Txt->setColor(ListOF_Colors[IsPlayer ? playerColor : opponentColor]);
    if (PositionID >= podiumPlaces) return;
    // The second racer, place 1, takes colours 0 + 1 and 5 + 1 = 6; from place 3 on, both labels
    // stay as they were.
    PositionID_Txt->setColor(ListOF_Colors[numberColors + PositionID]);
    PositionIDType_Txt->setColor(ListOF_Colors[endingColors + PositionID]);
}

}  // namespace qv
