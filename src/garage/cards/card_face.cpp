#include "garage/cards/card_face.h"

namespace qv {

void CardFace::show(const Card& card) {
    constexpr float fillOfAStar = 0.2f;
    BG_Image->setSprite(Bg_Sprites.at(int(card.group)));
    ItemIcon_Image->setSprite(card.icon);
    Stars_Slider->setFill(fillOfAStar * float(card.stage));
    if (ItemName_Txt) ItemName_Txt->setText(card.name);
    Upgradble_Obj->setShown(card.stat.has_value());
    if (!card.stat) return;
    UpgradeDarsad_Txt->setText(bonusText(card.percent));
    if (upgradeIcon) upgradeIcon->setIcon(Upgrades_Sprites.at(int(*card.stat)));
}

Color colorOf(CardsGroupType group) {
    constexpr std::array colors{rgb(0xff8100), rgb(0xc2dbff), rgb(0xffcf00)};
    return colors.at(int(group));
}

std::string bonusText(float percent) {
    return fmt::format("+{:g}%", percent);
}

}  // namespace qv
