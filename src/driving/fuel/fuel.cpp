// The hub's fuel gauge and fuel menu.
#include "driving/fuel/rewarded_ads_game_manager.h"
#include "driving/fuel/upkeep.h"
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "foundation/timers/special_packs.h"
#include "foundation/toast/notification_m.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

float gaugeFill(const CarEngine& engine) {
    return fullFuelGauge * clamp01(engine.fuelTank / engine.fuelTankCapacity);
}

int wholeSteps(const CarEngine& engine) {
    return static_cast<int>(gaugeFill(engine) / (fullFuelGauge / fuelSteps));
}

/// The shop's car of a test drive has nothing to do with an owned copy of the same model. The saved key cannot tell,
/// since it is deleted while the car is still on the road.
bool isOwnCar(const GPlayLevel_Manager& level) {
    return !level.FreeDriveMode_Menu->isShown();
}

void saveFuel(const CarDB_Input& car) {
    prefs().set(keys::carFuel(car.copy()), car._carController->engine.fuelTank);
}

void loadFuel(const CarDB_Input& car) {
    CarEngine& engine = car._carController->engine;
    const auto key = keys::carFuel(car.copy());
    if (!prefs().has(key)) prefs().set(key, engine.fuelTankCapacity);
    engine.fuelTank = std::clamp(prefs().get(key), 0.f, engine.fuelTankCapacity);
}

}  // namespace

void GPlay_Manager::CarFuelMenu_Manager(FuelCommand ID) {
    if (ID == FuelCommand::Close && InFuelStationMenu) return closeFuelMenu();  // Even if the car has gone meanwhile.
    if (!PlayerCar) return;
    switch (ID) {
        case FuelCommand::Open: return openFuelMenu();
        case FuelCommand::Close: return;
        case FuelCommand::Pay: return payForFuel();
        case FuelCommand::Advert: return RewardedAdsGame_Script->Show_RewardedAd(driveRewards::fullTank);
        case FuelCommand::Refresh: return refreshFuelMenu();
        case FuelCommand::SetUp: return setUpFuel();
        case FuelCommand::AddPaid:
            if (CarFuelTankValue > 0) refuel(CarFuelTankValue);
            return;
        case FuelCommand::FillTank: return refuel(CarController().engine.fuelTankCapacity);
    }
}

void GPlay_Manager::FuelOpenMenu_Manager(FuelMode ModeID) {
    FuelModeID = ModeID;
    CarFuelMenu_Manager(FuelCommand::Open);
}

void GPlay_Manager::setUpFuel() {
    const Allowance allowance = allowanceFrom(packs::shortFuel, packs::longFuel);
    prefs().set(keys::unlimitedFuel, allowance);
    CarFuelBtn->setShown(allowance != Allowance::Unlimited);
    if (allowance == Allowance::Unlimited) return fuelWatcher_.stop();
    startBlinking(*FuelCarBtn_WarIcon);
    if (isOwnCar(*GLevel_Script)) loadFuel(PlayerCarDB());
    startFuelWatcher();
}

void GPlay_Manager::openFuelMenu() {
    if (prefs().get(keys::unlimitedFuel) == Allowance::Unlimited) return notify(texts::fuelIsUnlimited);
    suspendDrive();
    playSfx(sfx::buttonClick);
    GPlayAnim_Script->CarFuelMenu_Open();
    InFuelStationMenu = true;
    refreshFuelMenu();
}

void GPlay_Manager::closeFuelMenu() {
    InFuelStationMenu = false;
    playSfx(sfx::buttonClickBack);
    GPlayAnim_Script->CarFuelMenu_Close();
    resumeDrive();
}

void GPlay_Manager::refreshFuelMenu() {
    const FuelMenu_Input& layout = ListOfCarFuel_Data.at(static_cast<int>(FuelModeID));
    for (const FuelMenu_Input& each : ListOfCarFuel_Data) each.Menu->setShown(&each == &layout);
    FuelTitle_txt->setText(layout.Name);
    FuelDescription_txt->setText(layout.Description);
    layout.Slider->setValueQuietly(wholeSteps(CarController().engine));
    OnChangeCarFuel_Slider();
}

void GPlay_Manager::OnChangeCarFuel_Slider() {
    if (!PlayerCar) return;
    const FuelMenu_Input& layout = ListOfCarFuel_Data.at(static_cast<int>(FuelModeID));
    const CarEngine& engine = CarController().engine;
    const int held = wholeSteps(engine), wanted = std::max(held, static_cast<int>(layout.Slider->value()));
    FuelFull_Price = (wanted - held) * layout.PricePerIndex;
    CarFuelTankValue = wanted > held ? wanted * engine.fuelTankCapacity / fuelSteps : 0;
    layout.Fill_Slider->setFill(wanted / float{fuelSteps});
    FuelCount_Txt->setText(fmt::format("{}/{}", wanted, fuelSteps));
    FillFuelEnc_Btn->setText(groupedText(FuelFull_Price));
}

void GPlay_Manager::payForFuel() {
    if (!InFuelStationMenu) return;  // A second tap, while the menu slides away.
    if (FuelFull_Price <= 0) return notify(texts::chooseFuelAmount);
    if (charge(FuelFull_Price)) CarFuelMenu_Manager(FuelCommand::AddPaid);
}

/// `litres` is the new level, not an addition.
void GPlay_Manager::refuel(float litres) {
    CarEngine& engine = CarController().engine;
    engine.fuelTank = litres;
    if (isOwnCar(*GLevel_Script)) saveFuel(PlayerCarDB());
    startFuelWatcher();
    closeFuelMenu();
    engine.start();
    NotifM_Script->Set_Notification(texts::fuelAdded);
    playSfx(sfx::carFuelFull);
}

void GPlay_Manager::startFuelWatcher() {
    IsFuelEnded = false;
    fuelWatcher_.stop();
    fuelWatcher_ = run(CheckCarFuelTank());
}

/// What a level burns is not saved.
Routine GPlay_Manager::CheckCarFuelTank() {
    FuelCarBtn_WarIcon->node().hide();
    while (PlayerCar) {
        const CarEngine& engine = CarController().engine;
        FuelgaugeUI_Fill->setFill(gaugeFill(engine));
        if (!isLevel() && isOwnCar(*GLevel_Script)) saveFuel(PlayerCarDB());
        if (engine.fuelTank <= 0) {
            logInfo("Car Fuel Ended!");
            notify(texts::tankRanDry);
            FuelCarBtn_WarIcon->node().show();
            IsFuelEnded = true;
            co_return;
        }
        co_await wait(1s);
    }
}

}  // namespace qv
