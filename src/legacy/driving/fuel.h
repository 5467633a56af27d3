// The older drive's fuel: the gauge, the tank of the current copy, the fuel-end menu that the HUD's fuel button opens
// too, and the gas station's menu. Prices are in coins of "QvCoin"; a purchase adds a fifth of the tank.
#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/ui/image.h"

namespace qv {

class CarEngine;
class GameplayManager;
class LegacyDriveAdverts;

/// Owned by the hub, for as long as the scene lasts.
class LegacyFuel {
public:
    explicit LegacyFuel(GameplayManager& hub) : hub_(hub) {}

    bool FuelEnded = false;
    std::string F_MyCurrentCar_Id;
    int F_MyCurrentCar_PosId = 0;
    Ref<Image> MapFuelFill_Img, End_FuelFill_Img, GasStationFill_Img;
    Ref<Node> UIFuelMenuBtn, FuelEndMenu_BackBtn, GasStationEndMenu_BackBtn;
    int End_Fuel_Price = 0, GasStation_Price = 0;
    Ref<Node> End_FuelCoinBtn, GasStation_FuelCoinBtn;  ///< Each has a label that shows its price.
    bool InGasStationMenu = false;
    Ref<LegacyDriveAdverts> FuelAdverts;  ///< The adverts that fill the tank.
    /// The game time from which the burnt fuel is written again: once a second, as the save is flushed to disk.
    Seconds nextFuelSave_{};

    void CarEndFuelSystem_Manager(int _ID);  ///< A LegacyFuelCode.
    /// Every frame.
    void CarFuelSystem_Check();
    void GasStationFuel_Manager(int _ID);  ///< A LegacyStationCode.
    /// A watched advert's reward: a full tank for the menu that asked.
    void FillTankByAdvert(bool atGasStation);

private:
    /// Not a test drive's car, whose fuel has nothing to do with the current copy's.
    bool isOwnCarOnRoad();
    /// Into `F_MyCurrentCar_Id` and `F_MyCurrentCar_PosId`, which name the tank's key.
    void takeCurrentCopy();
    /// A missing key is a full tank. After the first time it only makes sure that the key exists.
    void loadFuel(CarEngine& engine);
    void setFuel(CarEngine& engine, float litres);
    /// A fifth of the tank, unless it is full or the player cannot pay; the refusals have their toasts.
    bool sellFuel(int price);
    void refreshFuelEndMenu(CarEngine& engine, bool canLeave);
    void refreshGasStationMenu(const CarEngine& engine);

    GameplayManager& hub_;
    std::optional<bool> drivesOwnCar_;  ///< Known from the first fuel code.
    bool fuelLoaded_ = false;           ///< The tank is read from its key once a drive.
};

}  // namespace qv
