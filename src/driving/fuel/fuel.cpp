/*
 * Runs the car's fuel: the station menu, the sale, the saved level and the gauge. Commands enter
 * through `CarFuelMenu_Manager`; opening the menu pauses the drive and moving the slider works out
 * a price and a target level, which `pay` charges for and `refuel` puts in the tank. Beside this a
 * watcher routine looks at the tank once a second until it is dry or the car is gone. It ends when
 * the tank runs dry, so refuelling has to start it again.
 */
#include "driving/fuel/fuel.h"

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

// Rounded down: with 10 steps, a tank at 47% holds 4, and the started fifth step is sold as a
// whole one.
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
    // A car without a saved level starts with a full tank, which is written down at once.
    if (!prefs().has(key)) prefs().set(key, engine.fuelTankCapacity);
    // Keeps a saved level within the tank, for instance when the capacity is now smaller.
    engine.fuelTank = std::clamp(prefs().get(key), 0.f, engine.fuelTankCapacity);
}

}  // namespace

void CarFuel::CarFuelMenu_Manager(FuelCommand ID) {
    if (ID == FuelCommand::Close && InFuelStationMenu) return close();  // Even if the car has gone meanwhile.
    // The commands below read the car's engine or its saved data, so without a car they do
    // nothing.
    if (!hub_.PlayerCar) return;
    switch (ID) {
        case FuelCommand::Open: return open();
        case FuelCommand::Close: return;
        case FuelCommand::Pay: return pay();
        case FuelCommand::Advert: return hub_.RewardedAdsGame_Script->Show_RewardedAd(driveRewards::fullTank);
        case FuelCommand::Refresh: return refresh();
        case FuelCommand::SetUp: return setUp();
        case FuelCommand::AddPaid:
            // Zero means that no extra fuel was chosen. As `refuel` sets the level, passing it on
            // would empty the tank.
            if (CarFuelTankValue > 0) refuel(CarFuelTankValue);
            return;
        case FuelCommand::FillTank: return refuel(hub_.CarController().engine.fuelTankCapacity);
    }
}

void CarFuel::FuelOpenMenu_Manager(FuelMode ModeID) {
    // Set before opening, because `refresh` picks the layout by it.
    FuelModeID = ModeID;
    CarFuelMenu_Manager(FuelCommand::Open);
}

void CarFuel::setUp() {
    const Allowance allowance = allowanceFrom(packs::shortFuel, packs::longFuel);
    prefs().set(keys::unlimitedFuel, allowance);
    CarFuelBtn->setShown(allowance != Allowance::Unlimited);
    // With unlimited fuel nothing checks or saves the tank.
    if (allowance == Allowance::Unlimited) return watcher_.stop();
    startBlinking(*FuelCarBtn_WarIcon);
    // Has to come before the watcher, whose first pass may save the tank and would overwrite the
    // stored level with the one the car spawned with.
    if (isOwnCar(*hub_.GLevel_Script)) loadFuel(hub_.PlayerCarDB());
    startWatcher();
}

void CarFuel::open() {
    if (prefs().get(keys::unlimitedFuel) == Allowance::Unlimited) return hub_.notify(texts::fuelIsUnlimited);
    hub_.suspendDrive();
    playSfx(sfx::buttonClick);
    hub_.GPlayAnim_Script->CarFuelMenu_Open();
    InFuelStationMenu = true;
    refresh();
}

void CarFuel::close() {
    // Cleared first, so that a further Close or Pay during the closing animation has no effect.
    InFuelStationMenu = false;
    playSfx(sfx::buttonClickBack);
    hub_.GPlayAnim_Script->CarFuelMenu_Close();
    hub_.resumeDrive();
}

void CarFuel::refresh() {
    const FuelMenu_Input& layout = ListOfCarFuel_Data.at(static_cast<int>(FuelModeID));
    for (const FuelMenu_Input& each : ListOfCarFuel_Data) each.Menu->setShown(&each == &layout);
    FuelTitle_txt->setText(layout.Name);
    FuelDescription_txt->setText(layout.Description);
    // Set quietly, then followed by one explicit call, so price and texts are worked out even if
    // the value stayed the same.
    layout.Slider->setValueQuietly(wholeSteps(hub_.CarController().engine));
    OnChangeCarFuel_Slider();
}

void CarFuel::OnChangeCarFuel_Slider() {
    if (!hub_.PlayerCar) return;
    const FuelMenu_Input& layout = ListOfCarFuel_Data.at(static_cast<int>(FuelModeID));
    const CarEngine& engine = hub_.CarController().engine;
    // The slider cannot go below what the tank holds, so fuel is never sold back.
    const int held = wholeSteps(engine), wanted = std::max(held, static_cast<int>(layout.Slider->value()));
    FuelFull_Price = (wanted - held) * layout.PricePerIndex;
    // The level to reach, not the amount added. With 10 steps, a 50-litre tank, 4 steps held and 7
    // wanted, three steps are paid for and the value is 35.
    CarFuelTankValue = wanted > held ? wanted * engine.fuelTankCapacity / fuelSteps : 0;
    layout.Fill_Slider->setFill(wanted / float{fuelSteps});
    FuelCount_Txt->setText(fmt::format("{}/{}", wanted, fuelSteps));
    FillFuelEnc_Btn->setText(groupedText(FuelFull_Price));
}

void CarFuel::pay() {
    if (!InFuelStationMenu) return;  // A second tap, while the menu slides away.
    if (FuelFull_Price <= 0) return hub_.notify(texts::chooseFuelAmount);
    // Fuel is added only if the charge succeeds.
    if (charge(hub_, FuelFull_Price)) CarFuelMenu_Manager(FuelCommand::AddPaid);
}

/// `litres` is the new level, not an addition.
void CarFuel::refuel(float litres) {
    CarEngine& engine = hub_.CarController().engine;
    engine.fuelTank = litres;
    // Saved here as well, since the watcher does not save during a level.
    if (isOwnCar(*hub_.GLevel_Script)) saveFuel(hub_.PlayerCarDB());
    startWatcher();
    close();
    engine.start();
    hub_.NotifM_Script->Set_Notification(texts::fuelAdded);
    playSfx(sfx::carFuelFull);
}

void CarFuel::startWatcher() {
    IsFuelEnded = false;
    // Stops the old routine first, so that two never watch the same tank.
    watcher_.stop();
    watcher_ = hub_.run(CheckCarFuelTank());
}

/// What a level burns is not saved.
Routine CarFuel::CheckCarFuelTank() {
    FuelCarBtn_WarIcon->node().hide();
    // Car and engine are looked up again on each pass, because the car may be gone or replaced
    // after the wait.
    while (hub_.PlayerCar) {
        const CarEngine& engine = hub_.CarController().engine;
        FuelgaugeUI_Fill->setFill(gaugeFill(engine));
        // Saved before the check below, so a tank that runs dry outside a level is stored as
        // empty.
        if (!GPlay_Manager::isLevel() && isOwnCar(*hub_.GLevel_Script)) saveFuel(hub_.PlayerCarDB());
        if (engine.fuelTank <= 0) {
            logInfo("Car Fuel Ended!");
            hub_.notify(texts::tankRanDry);
            FuelCarBtn_WarIcon->node().show();
            IsFuelEnded = true;
            co_return;
        }
        co_await wait(1s);
    }
}

}  // namespace qv
