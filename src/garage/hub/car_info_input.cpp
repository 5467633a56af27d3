/*
 * Fills a panel with a car's maker, model, class and drive, and builds one bar for each stat if
 * the panel wants them. A bar first gets its plain value through showValue, which also clears any
 * upgrade. For a car that is not being viewed in the shop, showUpgrade then adds the effect of the
 * stored upgrade percentage.
 */
#include "garage/hub/car_info_input.h"

#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"

namespace qv {

const Shaped& titleOf(CardsUpgradeType stat) {
    // The titles stand in the order of the enum's numbers, and so do the units in showValue. A new
    // stat needs an entry in both.
    const Shaped* const titles[] = {&texts::enginePower, &texts::topSpeed, &texts::brakePower, &texts::bodyWeight};
    return *titles[static_cast<int>(stat)];
}

void CarPerfomence_Input::showValue(float value) {
    constexpr std::string_view units[] = {"rp", "km/h", "bp", "kg"};
    const int stat = static_cast<int>(upgradeType);
    Title_txt->setText(titleOf(upgradeType));
    // Up to seven significant digits are shown, without trailing zeros: 250 gives "250 km/h" and
    // 252.5 gives "252.5 km/h". Weight loses its fraction, so 1320.8 gives "1320 kg".
    Value_txt->setText(
        fmt::format("{:.7g} {}", upgradeType == CardsUpgradeType::Weight ? std::trunc(value) : value, units[stat]));
    Slider_Fill->setFill(GetCarValueWithTypeMaxim(value, upgradeType));
    Slider_ADDFill->setFill(Slider_Fill->fill());
    AddValue_Group->hide();
}

// Call it after showValue, which sets both fills to the plain value. For a gain of 30 on 200, the
// added fill grows to 230 behind the plain one. For a weight of 1200 that loses 100, the plain
// fill shrinks to 1100 and the added one stays at 1200, so the difference shows in either case.
void CarPerfomence_Input::showUpgrade(float value, float percent) {
    const bool isWeight = upgradeType == CardsUpgradeType::Weight;
    const float change = CalcUpgarde_Darsad(value, percent, 1), result = isWeight ? value - change : value + change;
    AddValue_txt->setColor(isWeight ? WeightColor : NormalColor);
    Slider_ADDFill->setColor(AddValue_txt->color());
    (isWeight ? Slider_Fill : Slider_ADDFill)->setFill(GetCarValueWithTypeMaxim(result, upgradeType));
    AddValue_txt->setText(fmt::format("{:.0f}", std::trunc(result)));
    // An upgrade that changes nothing hides the arrow and the second number.
    AddValue_Group->setShown(result != value);
}

void CarInfo_Input::LoadCar_InformationsData(const Ref<CarDB_Input>& CurrentCar) {
    if (!CurrentCar) return;
    const CarDB_Input& car = *CurrentCar;
    if (CarCompany_Icon) CarCompany_Icon->setSprite(car.CarLogo);
    if (CarClass_Icon) CarClass_Icon->setSprite(MenuGameM_Script->AllCarsClass.at(car.CarClass_ID)._CassIcon);
    if (CarCompany_txt) CarCompany_txt->setText(car.CarCompanyName);
    if (CarModel_txt) CarModel_txt->setText(car.CarName);
    showDrive(car);
    if (IsPerfomenceItems) buildBars(car);
}

// The drive is matched by name. If no type matches, the label and icon keep what they had.
void CarInfo_Input::showDrive(const CarDB_Input& car) {
    for (const DifferType& type : MenuGameM_Script->AllDifferTypes) {
        if (type.DifferID != nameOf(car.drive)) continue;
        if (CarDiffer_txt) CarDiffer_txt->setText(type.DifferID);
        if (CarDiffer_Icon) CarDiffer_Icon->setSprite(type.DifferIcon);
    }
}

void CarInfo_Input::buildBars(const CarDB_Input& car) {
    // A car on sale is not a copy the player owns, so its bars show plain values. This relies on
    // the shop becoming the current menu before its panel is filled.
    const bool isForSale = MenuGameM_Script->AllMenuAnimM_Script->CurrentMenuID == menus::carShop;
    MenuGame_M::ClearList(AllPerfomenceItem_List);
    for (const CardsUpgradeType stat : allUpgradeTypes) {
        auto& bar = *AllPerfomenceItem_Parrent->spawn(PerfomenceItem_Prefab).get<CarPerfomence_Input>();
        bar.node().setName(std::string(nameOf(stat)));
        bar.upgradeType = stat;
        const float value = car.GetCarValueWithType(stat);
        bar.showValue(value);
        if (!isForSale) bar.showUpgrade(value, prefs().get(keys::carUpgradeDarsad(car.copy(), stat)));
        AllPerfomenceItem_List.push_back(bar);
    }
}

}  // namespace qv
