// The front of a collectable card, wherever one is shown: in the list, on the car, in a box or on offer.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/cards/card_catalogue.h"

namespace qv {

class CardFace : public Component {
public:
    std::array<Sprite, 3> Bg_Sprites;      ///< By group.
    std::array<Icon, 4> Upgrades_Sprites;  ///< By stat.
    Ref<Image> BG_Image, ItemIcon_Image, Stars_Slider;
    Ref<Label> ItemName_Txt;  ///< A small face has none.
    Ref<Node> Upgradble_Obj;  ///< Holds the two that follow, and shows on upgrade cards only.
    Ref<Label> UpgradeDarsad_Txt, upgradeIcon;

    void show(const Card& card);

private:
    void SetCardGroup(CardsGroupType group) const;
    void CheckCardStage(CardsStageType stage) const;
    void CheckUpgradeCard(const Card& card) const;
};

Color colorOf(CardsGroupType group);
/// "+2.5%".
std::string bonusText(float percent);

}  // namespace qv
