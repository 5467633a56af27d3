// A row that shows the time within which a parking level gives one of its cups.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/levels/level_catalogue.h"
#include "foundation/race_texts.h"

namespace qv {

class ParkCupTime_Input : public Component {
public:
    static constexpr int cups = 3;

    Color GoldColor{1}, SilverColor{1}, BronzeColor{1};
    Sprite GoldIcon, SilverIcon, BronzeIcon;
    Ref<Image> CupBg_Image, CupIcon;
    Ref<Label> CupTimer_Txt;

    /// 0 is gold, 1 silver and 2 bronze; any other id leaves the row as it is.
    void ParkCupTime_LoadValue(int CupID, const ParkingLevel_Input& _ParkingLevel) {
        if (CupID < 0 || CupID >= cups) return;
        const auto ofCup = [CupID](const auto&... each) { return std::array{each...}.at(CupID); };
        CupBg_Image->setColor(ofCup(GoldColor, SilverColor, BronzeColor));
        CupIcon->setSprite(ofCup(GoldIcon, SilverIcon, BronzeIcon));
        CupTimer_Txt->setText(
            TimerShowToST(ofCup(_ParkingLevel.Gold, _ParkingLevel.Silver, _ParkingLevel.Bronze)._Time));
    }

    /// A row for each cup, gold first.
    static std::vector<Ref<Node>> spawnRows(Node& parent, const Template& prefab, const ParkingLevel_Input& level) {
        std::vector<Ref<Node>> rows;
        for (int cup = 0; cup < cups; ++cup) {
            Node& row = parent.spawn(prefab);
            row.setName(fmt::format("{}{}", row.name(), cup));
            row.get<ParkCupTime_Input>()->ParkCupTime_LoadValue(cup, level);
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace qv
