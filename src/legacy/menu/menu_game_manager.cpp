/*
 * Sets the garage up when its scene starts, keeps the stored coin balance with its animated
 * counter, and fills the stat bars of the car on show. At the start the stored values are put in
 * order first, then the screens are refreshed, and then carsListed fires. The balance in prefs is
 * what counts, and the label follows it: a change is stored at once, while a coroutine counts the
 * label towards it.
 */
#include "legacy/menu/menu_game_manager.h"

#include <limits>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/car/owned_copies.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

/// The counter shows this many values on its way to the new balance.
constexpr int counterSteps = 30;

}  // namespace

void Menu_GameManager::onStart() {
    fleet().preset = HandlingPreset::Normal;
    grantFirstSlots();
    // It is left behind when the game is closed during a test drive.
    TestDrive::end();
    // Written only when the key is missing, so a player who has spent down to 0 keeps 0. The label
    // below reads the same key.
    if (!prefs().has(keys::legacyCoins)) prefs().set(keys::legacyCoins, GameDefaultCoin);
    QvCoin_Txt->setText(groupedText(prefs().get(keys::legacyCoins)));

    MyCarsManager(LegacyMyCarsCommand::Rebuild);
    CarsCutomizeManager(LegacyCustomizeCommand::Refresh);
    Cars_Upgrade_Manager(LegacyUpgradeCommand::Refresh);
    UserProfileManager(LegacyProfileCommand::Refresh);
    TireShop_Manager(LegacyTireShopCommand::Refresh);
    carsListed();
    AudioManager::instance->PlayMusic_Sounds(music::menu);
    AudioManager::instance->PlayBgAudio_Sounds(ambience::garage);
}

void Menu_GameManager::AddOrReduce_QvCoin(int value, bool IsAdd) {
    const int balance = prefs().get(keys::legacyCoins);
    // Whole division drops the remainder: for 100 coins the step is 3, thirty steps show 90 of
    // them, and the last line of countCoins brings in the other 10. Below 30 coins the step is 0,
    // and the label stands still for 1.2 seconds before it jumps.
    const int step = value / counterSteps;
    run(IsAdd ? Coin_AddValue_Animate(balance, step) : Coin_ReduceValue_Animate(balance, step));
    using Limits = std::numeric_limits<int>;
    // Widened before the negation and the sum, so neither can overflow; the clamp then holds the
    // result at the ends of int.
    const long long changed = static_cast<long long>(balance) + (IsAdd ? value : -static_cast<long long>(value));
    prefs().set(keys::legacyCoins, static_cast<int>(std::clamp<long long>(changed, Limits::min(), Limits::max())));
}

Routine Menu_GameManager::countCoins(int from, int step, bool adding) {
    for (int i = 1; i <= counterSteps; ++i) {
        QvCoin_Txt->setText(groupedText(from + static_cast<double>(adding ? step : -step) * i));
        co_await waitUnscaled(0.04s);
    }
    // Reads the stored balance instead of a sum of its own, so a change made during the count is
    // shown too.
    QvCoin_Txt->setText(groupedText(prefs().get(keys::legacyCoins)));
}

void Menu_GameManager::refuse(const Text& reason) const {
    NotificationM_Script->warn(reason);
    playSfx(sfx::notification);
}

void Menu_GameManager::confirm(const Text& message, std::string_view sound) const {
    NotificationM_Script->succeed(message);
    playSfx(sound);
}

void Menu_GameManager::MyCarsBtnClick(std::string_view _soundName) const {
    playSfx(_soundName);
}

// 0 is also the index of the first car, so a caller that must notice an unknown id asks
// FindCarDB_ByName for null.
int Menu_GameManager::FindCarID_ByName(std::string_view carName) const {
    const CarRecord* car = FindCarDB_ByName(carName);
    return car ? static_cast<int>(car - ListOfCars.data()) : 0;
}

CarDB_Input& Menu_GameManager::showCar(const CarRecord& model) {
    return showOnStand(*AllCars_Parrent, model, Current_Car);
}

// Needs Current_Car to be set, with its vehicle. A bar or label that is not set is skipped.
void Menu_GameManager::showStats(CarStatBars& bars, std::string_view torque, std::string_view speed,
                                 std::string_view brake, std::string_view steer) const {
    const Vehicle& car = *Current_Car->_carController;
    const auto fillTo = [](const Ref<Image>& bar, float share) {
        if (bar) tween(bar).fill(share, 0.3s).ease(Ease::Linear);
    };
    fillTo(bars.enginePower, car.engine.engineTorque / fullTorque);
    fillTo(bars.engineSpeed, car.maxspeed() / fullSpeed);
    fillTo(bars.brake, car.brakeTorque / fullBrake);
    if (bars.steer) tween(bars.steer).value(-car.steering.angularSteerHelp, 0.3s).ease(Ease::Linear);
    const std::pair<const Ref<Label>&, std::string_view> values[] = {{bars.enginePowerValue, torque},
                                                                     {bars.engineSpeedValue, speed},
                                                                     {bars.brakeValue, brake},
                                                                     {bars.steerValue, steer}};
    for (const auto& [label, text] : values)
        if (label) label->setText(std::string(text));
}

}  // namespace qv
