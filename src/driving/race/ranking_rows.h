// The rows that list racers in order: those of the live ranking, and those of the podium on the results screen.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

constexpr int podiumPlaces = 3;

class RacerPositionBtn_Input : public Component {
public:
    Ref<Label> RacerID_txt, RacerIDType_txt, RacerName_txt;
    Ref<Image> Bg_Image, PositionBg_Image;
    std::array<Sprite, podiumPlaces> PositionBgList;
    Color GoldColor{1}, SilverColor{1}, BronzeColor{1};

    bool IsPlayer = false;
    int PositionID = 0;  ///< 0 leads.

    void RacerPositionBtn_LoadValue();
};

class RaceRankItem_Input : public Component {
public:
    /// Indices of `ListOF_Colors`. Numbers and their endings have one for each place of the podium.
    static constexpr int numberColors = 0, opponentColor = 3, playerColor = 4, endingColors = 5;

    std::array<Color, 8> ListOF_Colors{};
    Ref<Label> PositionID_Txt, PositionIDType_Txt, PlayerName_Txt;
    Ref<Image> avatar;

    void RaceRankItem_LoadData(int PositionID, bool IsPlayer);
};

}  // namespace qv
