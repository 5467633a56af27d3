/*
 * Works out what cards and bought levels add to one stat, shows it, and sells the next level.
 * LoadUpgradeMenuData sums the percents of the slots, lets loadLevels add those of the bought
 * levels and work out the price, then saves the rounded total and draws it. CurrentUpgradeDarsad
 * and UpgradeBtnPrice carry the results between these steps, so their order matters.
 * UpgradeBtnAction charges the price that the last load left, and so needs a load before it.
 */
#include "garage/cards/lavazemi_upgrade_manager.h"

#include "foundation/audio/sound_names.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "garage/cards/fitted_cards.h"
#include "garage/cards/menu_lavazemi_m.h"
#include "garage/hub/car_info_input.h"
#include "garage/hub/menu_game_m.h"

namespace qv {
namespace {

/// Halves go to the even neighbour.
float toOneDecimal(float value) {
    // 2.25 becomes 22.5, then 22, and gives 2.2; 2.75 becomes 27.5, then 28, and gives 2.8.
    return std::nearbyint(value * 10) / 10;
}

}  // namespace

void UpLine_input::SetLine_Mode(Mode _modeID) {
    // The highest bought row shows CurrentLevel in place of its plain number.
    CurrentLevel->setShown(_modeID == Mode::Highest);
    UpgradeID_txt->node().setShown(_modeID != Mode::Highest);
    IsUpgradeImage->setShown(_modeID != Mode::NotBought);
    UpgradeDarsad_txt->setColor(_modeID == Mode::NotBought ? GrayColor : GreenColor);
}

void LavazemiUpgrade_Manager::LoadUpgradeMenuData() {
    const CarCopy copy = CurCarDB->copy();
    // Starts from zero, or each reload would add the same percents again.
    CurrentUpgradeDarsad = 0;
    for (int slot = 0; slot < UpgradeCardInput::slots; ++slot)
        if (const Card* card = cardInSlot(copy, CurrentUpgradeType, slot)) CurrentUpgradeDarsad += card->percent;
    loadLevels(cardCatalogue().upgradesOf(CurrentUpgradeType));
    CurrentUpgradeDarsad = toOneDecimal(CurrentUpgradeDarsad);
    prefs().set(keys::carUpgradeDarsad(copy, CurrentUpgradeType), CurrentUpgradeDarsad);

    showValues();
    MGame_M->LavazemiM_Script->CarInfo->LoadCar_InformationsData(CurCarDB);
}

void LavazemiUpgrade_Manager::loadLevels(const UpgradeCardInput& kind) {
    using enum UpLine_input::Mode;
    const CarCopy copy = CurCarDB->copy();
    const int highest = boughtLevels(copy, CurrentUpgradeType);
    UpgradeBtn->setShown(highest < UpgradeCardInput::levels);
    maxedOut->setShown(!UpgradeBtn->isShown());
    UpgradeBtnPrice = float(kind._UpgradePrice);
    MenuGame_M::ClearList(UpLevelLines_List);
    for (int level = 1; level <= UpgradeCardInput::levels; ++level) {
        // Whether a row is bought comes from the level's own flag, but which one is highest comes
        // from the stored count. UpgradeBtnAction writes both, to keep them in step.
        const bool isBought = prefs().get(keys::upgradeLevelBought(copy, CurrentUpgradeType, level - 1)) == Flag::Yes;
        if (isBought) {
            // The rise compounds: from a base of 1000 with 10 percent, two bought levels give 1100
            // and then 1210, the price of the third.
            UpgradeBtnPrice += UpgradeBtnPrice * kind._UpgradePriceDarsad / 100;
            CurrentUpgradeDarsad += kind._UpgradeDarsad;
        }
        auto& line = *UpLevelLines_Parrent->spawn(UpLevelLine_Prefab).get<UpLine_input>();
        line.node().setName(fmt::format("level{}", level));
        line.UpgradeID_txt->setText(std::to_string(level));
        line.UpgradeCurrentLevel_txt->setText(std::to_string(level));
        line.UpgradeDarsad_txt->setText(fmt::format("{:g}%", kind._UpgradeDarsad));
        line.SetLine_Mode(!isBought ? NotBought : level == highest ? Highest : Bought);
        UpLevelLines_List.push_back(line);
    }
}

void LavazemiUpgrade_Manager::showValues() {
    const float value = CurCarDB->GetCarValueWithType(CurrentUpgradeType);
    // For weight the gain is a reduction, so the sign turns for the value after the upgrade; the
    // percent label and the saved total stay positive.
    const float percent = CurrentUpgradeType == CardsUpgradeType::Weight ? -CurrentUpgradeDarsad : CurrentUpgradeDarsad;
    Upgrade_icon->setIcon(UpgradesImage.at(int(CurrentUpgradeType)));
    statTitle->setText(titleOf(CurrentUpgradeType));
    BeforItemValue_Txt->setText(fmt::format("{:.7g}", value));
    // Cuts the fraction off before formatting, which would round: 123.9 shows as 123, not 124.
    AfterItemValue_Txt->setText(fmt::format("{:.0f}", std::trunc(value + CalcUpgarde_Darsad(value, percent, 1))));
    AfterItemDarsad_Txt->setText(bonusText(CurrentUpgradeDarsad));
    UpgradeBtnPrice_Txt->setText(groupedText(UpgradeBtnPrice));
}

void LavazemiUpgrade_Manager::UpgradeBtnAction() {
    if (!CurCarDB) return;
    const CarCopy copy = CurCarDB->copy();
    const int bought = boughtLevels(copy, CurrentUpgradeType);
    // The level check stands before pay(), so a stat at its top level is not charged.
    if (bought == UpgradeCardInput::levels || !MGame_M->pay(UpgradeBtnPrice)) return;
    // Flags count from 0 and levels from 1: with 2 levels bought, flag 2 is set and the level
    // becomes 3, whose row reads flag 2.
    prefs().set(keys::upgradeLevelBought(copy, CurrentUpgradeType, bought), Flag::Yes);
    prefs().set(keys::upgradeLevel(copy, CurrentUpgradeType), bought + 1);
    MGame_M->LavazemiM_Script->UpgradesMenuTabsManager(CurrentUpgradeType);
    MGame_M->confirm(texts::upgradeBought, sfx::upgradeCar);
}

void LavazemiUpgrade_Manager::OnUpgradeMenuBtnAction() {
    // The slider's value is taken as the stat's enum number, so the tabs have to stand in the
    // order of CardsUpgradeType.
    MGame_M->LavazemiM_Script->UpgradesMenuTabsManager(CardsUpgradeType(int(UpgTabs_Slider->value())));
}

void LavazemiUpgrade_Manager::ResetUpgradeMenu() {
    CurrentUpgradeType = CardsUpgradeType::Engine;
    UpgTabs_Slider->setValue(0);
}

}  // namespace qv
