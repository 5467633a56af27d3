// The fuel of a drive: the gauge, the watcher that saves what the car burns, and the menu that sells fuel by the step,
// on the road or at a station.
#pragma once

#include <vector>

#include "driving/fuel/fuel_menu_input.h"

namespace qv {

class GPlay_Manager;

enum class FuelCommand { Open = 0, Close = 1, Pay = 2, Advert = 3, Refresh = 4, SetUp = 5, AddPaid = 6, FillTank = 7 };

/// Owned by the hub, for as long as the scene lasts.
class CarFuel {
public:
    explicit CarFuel(GPlay_Manager& hub) : hub_(hub) {}

    std::vector<FuelMenu_Input> ListOfCarFuel_Data;  ///< By FuelMode.
    FuelMode FuelModeID = FuelMode::Roadside;
    Ref<Node> CarFuelBtn;
    Ref<Image> FuelCarBtn_WarIcon, FuelgaugeUI_Fill;
    Ref<Label> FuelTitle_txt, FuelDescription_txt, FuelCount_Txt;
    Ref<Label> FillFuelEnc_Btn;  ///< The price on the pay button.
    int FuelFull_Price = 0;      ///< Coins for the amount chosen.
    float CarFuelTankValue = 0;  ///< Litres in the tank once that is paid; 0 while nothing is chosen.
    bool IsFuelEnded = false;
    bool InFuelStationMenu = false;  ///< The fuel menu is open, wherever the car is.

    /// Does nothing without a car.
    void CarFuelMenu_Manager(FuelCommand ID);
    void FuelOpenMenu_Manager(FuelMode ModeID);
    void OnChangeCarFuel_Slider();

private:
    void setUp();
    void open();
    void close();
    void refresh();
    void pay();
    void refuel(float litres);
    void startWatcher();
    Routine CheckCarFuelTank();

    GPlay_Manager& hub_;
    RunningRoutine watcher_;
};

}  // namespace qv
