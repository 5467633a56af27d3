/*
 * Starts the garage scene and offers small services that its other managers call. onStart goes
 * through the wallet, walletReady, the player's cars and carReady in that order, and listeners of
 * the two signals depend on it. The shortcut actions forward to the shared settings panel.
 * Refusals run through refuse and confirm to a toast, so requireCar and pay have already told the
 * player the reason when they return false.
 */
#include "garage/hub/menu_game_m.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/car/owned_copies.h"
#include "foundation/levels/hand_off.h"
#include "foundation/settings/setting_menu_m.h"
#include "foundation/texts.h"
#include "foundation/timers/multi_unlimited_timer_manager.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/toast/notification_m.h"
#include "foundation/wallet/enc_val.h"
#include "garage/shop/menu_shop_m.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr int renewedPackDays = 20;

}  // namespace

void MenuGame_M::onStart() {
    EncVal::EncVal_Txt = EncVal_Txt;
    EncVal_Txt->setText(EncVal::GeValTx());
    AudioManager::instance->PlayBgAudio_Sounds(ambience::garage);
    AudioManager::instance->PlayMusic_Sounds(music::menu);
    grantFirstSlots();
    // It is left behind when the game is closed during a test drive.
    TestDrive::end();
    EncVal::SDffQV();
    // Must come before rebuildMyCars, since listeners are promised that no car is on show yet.
    walletReady();

    CarsParrent_Instance->show();
    ownedCopiesChanged().connect(*this, [this] { showOwnedCount(); });
    rebuildMyCars();
    carReady();
    // A player still in the tutorial gets no renewal.
    if (prefs().get(keys::firstTutorial) == Flag::Yes) renewPacks();
    wireShortcuts();
}

void MenuGame_M::wireShortcuts() {
    // Wiring happens once, so the panel has to exist before the hub starts.
    if (!SettingMenu_M::Instance) return;
    const auto wire = [this](const Ref<Button>& button, void (MenuGame_M::*action)() const) {
        // The action is captured by value because wire's parameters are gone by the time of a
        // click.
        if (button) button->clicked.connect(*this, [this, action] { (this->*action)(); });
    };
    wire(SettingBtn, &MenuGame_M::SettingUIBtnAction);
    wire(GiftBtn, &MenuGame_M::GiftUIBtnAction);
    wire(AppRateBtn, &MenuGame_M::AppRateUIBtnAction);
    wire(InstagramBtn, &MenuGame_M::InstagramUIBtnAction);
    wire(TelegramBtn, &MenuGame_M::TelegramUIBtnAction);
}

void MenuGame_M::SettingUIBtnAction() const {
    if (SettingMenu_M::Instance) SettingMenu_M::Instance->Setting_Manager(SettingsCommand::Open, settingsTab::first);
}

void MenuGame_M::GiftUIBtnAction() const {
    if (SettingMenu_M::Instance) SettingMenu_M::Instance->Setting_Manager(SettingsCommand::Open, settingsTab::giftCode);
}

void MenuGame_M::AppRateUIBtnAction() const {
    if (SettingMenu_M::Instance) SettingMenu_M::Instance->AppRate_Manager(RateCommand::Open);
}

void MenuGame_M::InstagramUIBtnAction() const {
    if (SettingMenu_M::Instance) SettingMenu_M::Instance->Support_Manager(SupportLink::SocialPage);
}

void MenuGame_M::TelegramUIBtnAction() const {
    if (SettingMenu_M::Instance) SettingMenu_M::Instance->Support_Manager(SupportLink::Channel);
}

void MenuGame_M::SupportUIBtnAction() const {
    if (SettingMenu_M::Instance) SettingMenu_M::Instance->Support_Manager(SupportLink::Chat);
}

// Each saved entitlement is tested on its own, so a player may get none, some or all of the
// timers. Tires are stored as a Flag, fuel and damage as an Allowance.
void MenuGame_M::renewPacks() {
    if (prefs().get(keys::unlimitedFuel) == Allowance::Unlimited)
        MUnlimitTM_Script->AddUnlimitedTimer(packs::longFuel, renewedPackDays);
    if (prefs().get(keys::infiniteTires) == Flag::Yes) TireTimerM_Script->SetUnlimited(renewedPackDays);
    if (prefs().get(keys::unlimitedDamage) == Allowance::Unlimited)
        MUnlimitTM_Script->AddUnlimitedTimer(packs::longRepair, renewedPackDays);
}

int MenuGame_M::FindCarID_WithName(std::string_view _CarName) const {
    const CarRecord* car = FindCarDB_WithName(_CarName);
    // The subtraction needs a pointer into ListOfAllCars itself; the third record gives 2. As 0 is
    // also the first car's index, use FindCarDB_WithName to tell an unknown name apart.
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

// Nothing is taken on a refusal. Make other checks first, because the coins are gone once this
// returns true.
bool MenuGame_M::pay(float price) const {
    if (!EncVal::HasEnough(price)) {
        refuse(texts::notEnoughCoins);
        return false;
    }
    EncVal::RdVal(price);
    return true;
}

// 75.5 seconds gives "01:15:50" and 3725 gives "01:02:05". Hours do not wrap, so 90000 gives
// "25:00:00".
std::string MenuGame_M::TimerShowToST(float Timer) {
    // Without the floor the format would round, and 59.9 seconds would show as 60.
    const auto field = [](float value, float wrap) { return std::floor(std::fmod(value, wrap)); };
    const float minutes = field(Timer / 60, 60), seconds = field(Timer, 60);
    constexpr auto form = "{:02.0f}:{:02.0f}:{:02.0f}";
    return Timer < 3600 ? fmt::format(form, minutes, seconds, field(Timer * 100, 100))
                        : fmt::format(form, std::floor(Timer / 3600), minutes, seconds);
}

}  // namespace qv
