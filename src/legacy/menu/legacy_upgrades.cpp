// The older hub's upgrade screen: four stats of the car on show, ten levels each.
#include "legacy/menu/legacy_upgrades.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

// The stat's number is both its row in UpgradeStats and its part of the saved keys, so renumbering
// the enum would misread existing saves.
constexpr std::size_t index(LegacyUpgradeStat stat) {
    return static_cast<std::size_t>(stat);
}

// The result is within 0..10 whatever the save holds. Ten is a valid level but has no entry in
// UpgradePrice, so check it before looking up a price.
int storedLevel(LegacyUpgradeStat stat, const CarCopy& copy) {
    return validUpgradeLevel(prefs().get(keys::legacy::upgradeLevel(index(stat), copy)));
}

// The cast cuts the fraction off and does not round: 249.9 is shown as "249".
std::string whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

void setFill(const Ref<Image>& image, float share) {
    if (image) image->setFill(share);
}

void setText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

/// The model's values, from the car list, once: the levels stay relative to these.
void storeDefaults(std::span<const CarRecord> cars, const std::string& shownId) {
    using keys::legacy::upgradeDefault;
    // Once the shown car has these defaults, nothing is written again. Otherwise the loop below
    // writes the values of every car in the list, not only the shown one.
    const bool complete = prefs().has(upgradeDefault(0, shownId)) && prefs().has(upgradeDefault(1, shownId)) &&
                          prefs().has(upgradeDefault(2, shownId));
    if (complete) return;
    for (const CarRecord& car : cars) {
        // The order must follow LegacyUpgradeStat, because the position in this array becomes the
        // stat's index in the key.
        const float values[] = {car._baseEngineTorque, car._baseMaxSpeed, car._baseBrakeTorque, car._baseSteerHelp};
        for (std::size_t stat = 0; stat < std::size(values); ++stat)
            prefs().set(upgradeDefault(stat, car.Car_ID), values[stat]);
    }
}

}  // namespace

float upgradedValue(float base, float percent, int level, bool lowers) {
    // Each step adds a share of the untouched base, so levels do not compound: base 200 at 5
    // percent and level 3 gives a change of 30, hence 230 raised or 170 lowered. Level 0 returns
    // the base.
    float change = 0;
    for (int step = 0; step < level; ++step) change += base * percent / 100;
    return lowers ? base - change : base + change;
}

// Refresh does the real work, and Open and Upgrade_Car_Btn both end up in it. It derives every
// value from the saved default and the saved level, so it can run any number of times without
// adding a level twice.
void LegacyUpgrades::Cars_Upgrade_Manager(LegacyUpgradeCommand _ID) {
    switch (_ID) {
        case LegacyUpgradeCommand::Open:
            if (!hub_.Current_Car) return hub_.refuse(texts::legacy::pleaseChooseACar);
            hub_.MAnimM_Script->CarsUpgradeMenuEnter();
            playSfx(sfx::buttonClick);
            Cars_Upgrade_Manager(LegacyUpgradeCommand::Refresh);
            // The camera stays locked while the screen is open; Close frees and resets it.
            hub_.CameraM_Controller->cameraState = CameraState::Locked;
            return;
        case LegacyUpgradeCommand::Close:
            hub_.MAnimM_Script->CarsUpgradeMenuExit();
            playSfx(sfx::buttonClickBack);
            hub_.CameraM_Controller->cameraState = CameraState::Free;
            return hub_.CameraM_Controller->ResetCamera();
        case LegacyUpgradeCommand::Refresh: break;
    }
    if (!hub_.Current_Car) return;
    const CarDB_Input& shown = *hub_.Current_Car;
    const CarRecord* model = hub_.FindCarDB_ByName(shown.Car_ID);
    if (!model) return;
    const CarCopy copy = shown.copy();
    Vehicle& car = *shown._carController;
    fillHeaders(*model, hub_.CarsClass, {&UpgradeCarHeader});
    // Has to run before the loop, which reads these defaults back from the preferences.
    storeDefaults(hub_.ListOfCars, model->Car_ID);

    for (const LegacyUpgradeStat stat :
         {LegacyUpgradeStat::Engine, LegacyUpgradeStat::Speed, LegacyUpgradeStat::Brake, LegacyUpgradeStat::Steer}) {
        UpgradeStat_Input& row = UpgradeStats[index(stat)];
        // Upgrade_Car_Btn takes its price and its limit from this cached level, so a refresh must
        // have run for the car on show before the button is used.
        row._currentLvl = storedLevel(stat, copy);
        setFill(row.Upgrade_Step, 0.1f * row._currentLvl);
        const float base = prefs().get(keys::legacy::upgradeDefault(index(stat), model->Car_ID));
        const bool lowers = stat == LegacyUpgradeStat::Steer;
        const float value = upgradedValue(base, row._currentUpDarsad, row._currentLvl, lowers);
        switch (stat) {
            case LegacyUpgradeStat::Engine:
                car.engine.engineTorque = value;
                setText(UpgradeCarStats.enginePowerValue, whole(value));
                setFill(UpgradeCarStats.enginePower, value / fullTorque);
                break;
            case LegacyUpgradeStat::Speed:
                car.setMaxspeed(value);
                setText(UpgradeCarStats.engineSpeedValue, whole(value));
                setFill(UpgradeCarStats.engineSpeed, value / fullSpeed);
                break;
            case LegacyUpgradeStat::Brake:
                car.brakeTorque = value;
                setText(UpgradeCarStats.brakeValue, whole(value));
                setFill(UpgradeCarStats.brake, value / fullBrake);
                break;
            case LegacyUpgradeStat::Steer:
                // Steering is lowered, so base minus value is the positive amount taken away.
                logInfo("_currentSteerDarsad: {}", base - value);
                car.steering.linearSteerHelp = car.steering.angularSteerHelp = value;
                car.steering.steeringHelper = true;
                setText(UpgradeCarStats.steerValue, whole(value * 100));
                // The value is negated so that a lower steering help moves the bar up: going from
                // 0.5 to 0.4 sets -0.5, then -0.4.
                if (UpgradeCarStats.steer) UpgradeCarStats.steer->setValueQuietly(-value);
                break;
        }
        // The finished value is saved per copy beside its level.
        prefs().set(keys::legacy::upgradedValue(index(stat), copy), value);
        if (row.StageText) row.StageText->setText(texts::legacy::upgradeStage.with(row._currentLvl));
        // Prices exist for levels 0 to 9 only, so this test also keeps the lookup below inside the
        // array at level 10.
        const bool more = row._currentLvl < legacyUpgradeLevels;
        if (row.UpgradeBtn) row.UpgradeBtn->setShown(more);
        if (more) setText(row.UpgradePriceTxt, std::to_string(row.UpgradePrice[row._currentLvl]));
    }
}

// Pays for one level, saves it and lets Refresh apply it. At level 3 the price is UpgradePrice[3]
// and the saved level becomes 4.
void LegacyUpgrades::Upgrade_Car_Btn(LegacyUpgradeStat _ID) {
    if (!hub_.Current_Car) return;
    UpgradeStat_Input& row = UpgradeStats[index(_ID)];
    if (row._currentLvl >= legacyUpgradeLevels) {
        logInfo("Maximum Of Engine Level");
        if (row.UpgradeBtn) row.UpgradeBtn->hide();
        return playSfx(sfx::buttonClick);
    }
    const int price = row.UpgradePrice[row._currentLvl];
    // A balance equal to the price is enough. Nothing has been changed yet when this refuses.
    if (prefs().get(keys::legacyCoins) < price) return hub_.refuse(texts::legacy::upgradeNotEnoughCoins);
    hub_.AddOrReduce_QvCoin(price, false);
    const CarCopy copy = hub_.Current_Car->copy();
    row._currentLvl = storedLevel(_ID, copy) + 1;
    prefs().set(keys::legacy::upgradeLevel(index(_ID), copy), row._currentLvl);
    // Must follow the save above, since Refresh reads the level from the preferences and would
    // otherwise show the old one.
    Cars_Upgrade_Manager(LegacyUpgradeCommand::Refresh);
    playSfx(sfx::upgradeCar);
}

}  // namespace qv
