/*
 * Fills the parts of a card's face from one catalogue card; backgrounds, stat icons and colours
 * are picked by enum number, so their arrays have to keep the enums' order.
 */
#include "garage/cards/card_face.h"

namespace qv {

void CardFace::show(const Card& card) {
    ItemIcon_Image->setSprite(card.icon);
    if (ItemName_Txt) ItemName_Txt->setText(card.name);
    SetCardGroup(card.group);
    CheckCardStage(card.stage);
    CheckUpgradeCard(card);
}

void CardFace::SetCardGroup(CardsGroupType group) const {
    BG_Image->setSprite(Bg_Sprites.at(int(group)));
}

void CardFace::CheckCardStage(CardsStageType stage) const {
    constexpr float fillOfAStar = 0.2f;
    // A stage numbered 3 fills 0.6 of the bar.
    Stars_Slider->setFill(fillOfAStar * float(stage));
}

void CardFace::CheckUpgradeCard(const Card& card) const {
    Upgradble_Obj->setShown(card.stat.has_value());
    // The percent and icon of an earlier card stay in place, hidden with their holder.
    if (!card.stat) return;
    UpgradeDarsad_Txt->setText(bonusText(card.percent));
    if (upgradeIcon) upgradeIcon->setIcon(Upgrades_Sprites.at(int(*card.stat)));
}

Color colorOf(CardsGroupType group) {
    constexpr std::array colors{rgb(0xff8100), rgb(0xc2dbff), rgb(0xffcf00)};
    return colors.at(int(group));
}

std::string bonusText(float percent) {
    // Drops trailing zeros: 3.0 reads "+3%".
    return fmt::format("+{:g}%", percent);
}

}  // namespace qv
