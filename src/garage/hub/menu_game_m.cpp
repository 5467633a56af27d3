#include "garage/hub/menu_game_m.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/texts.h"
#include "foundation/timers/multi_unlimited_timer_manager.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/toast/notification_m.h"
#include "foundation/wallet/enc_val.h"
#include "garage/shop/menu_shop_m.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr int firstSlots = 5;
constexpr int renewedPackDays = 20;

}  // namespace

void MenuGame_M::onStart() {
    EncVal::EncVal_Txt = EncVal_Txt;
    EncVal_Txt->setText(EncVal::GeValTx());
    AudioManager::instance->PlayBgAudio_Sounds(ambience::garage);
    AudioManager::instance->PlayMusic_Sounds(music::menu);
    if (!prefs().has(keys::freeSlots)) prefs().set(keys::freeSlots, firstSlots);
    // It is left behind when the game is closed during a test drive.
    prefs().remove(keys::isTestDrive);
    EncVal::SDffQV();
    walletReady();

    CarsParrent_Instance->show();
    rebuildMyCars();
    carReady();
    if (prefs().get(keys::firstTutorial) == Flag::Yes) renewPacks();
}

void MenuGame_M::renewPacks() {
    if (prefs().get(keys::unlimitedFuel) == Allowance::Unlimited)
        MUnlimitTM_Script->AddUnlimitedTimer(packs::longFuel, renewedPackDays);
    if (prefs().get(keys::infiniteTires) == Flag::Yes) TireTimerM_Script->SetUnlimited(renewedPackDays);
    if (prefs().get(keys::unlimitedDamage) == Allowance::Unlimited)
        MUnlimitTM_Script->AddUnlimitedTimer(packs::longRepair, renewedPackDays);
}

int MenuGame_M::FindCarID_WithName(std::string_view _CarName) const {
    const CarRecord* car = FindCarDB_WithName(_CarName);
    return car ? static_cast<int>(car - ListOfAllCars.data()) : 0;
}

CarDB_Input& MenuGame_M::showCar(const CarRecord& model) {
    return showOnStand(*CarsParrent_Instance, model, CurrentCar);
}

const std::vector<SpecialsType>* MenuGame_M::shopSpecials() const {
    return ShopM_Script ? &ShopM_Script->ListOf_AllSpecials : nullptr;
}

void MenuGame_M::refuse(const Text& reason) const {
    confirm(reason, sfx::notification);
}

void MenuGame_M::confirm(const Text& message, std::string_view sound) const {
    NotifM_Script->Set_Notification(message);
    playSfx(sound);
}

bool MenuGame_M::requireCar() const {
    if (prefs().has(keys::currentCar)) return true;
    refuse(texts::buyACarFirst);
    return false;
}

bool MenuGame_M::pay(float price) const {
    if (!EncVal::HasEnough(price)) {
        refuse(texts::notEnoughCoins);
        return false;
    }
    EncVal::RdVal(price);
    return true;
}

std::string MenuGame_M::TimerShowToST(float Timer) {
    const auto field = [](float value, float wrap) { return std::floor(std::fmod(value, wrap)); };
    const float minutes = field(Timer / 60, 60), seconds = field(Timer, 60);
    constexpr auto form = "{:02.0f}:{:02.0f}:{:02.0f}";
    return Timer < 3600 ? fmt::format(form, minutes, seconds, field(Timer * 100, 100))
                        : fmt::format(form, std::floor(Timer / 3600), minutes, seconds);
}

}  // namespace qv
