// Upgrades, and the stats that the garage shows.
#include "engine/core/log.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

// The cast to unsigned turns a negative number into a huge one, so a single comparison rejects
// everything outside 0..3. Values must be listed in the order of CardsUpgradeType.
float ofStat(CardsUpgradeType stat, const std::array<float, 4>& values) {
    return static_cast<unsigned>(stat) < values.size() ? values[static_cast<unsigned>(stat)] : 0;
}

/// Percentages come from saves and from other machines, and a car without mass would break the physics.
float changedBy(float base, float percent) {
    // 25 percent gives 1.25 times the base. The factor stays within 0.1 to 10, so -95 gives 0.1
    // and 2000 gives 10. NaN would slip through std::clamp and is caught first.
    return std::isnan(percent) ? base : base * std::clamp(1 + percent / 100, 0.1f, 10.f);
}

}  // namespace

float CarRecord::baseValue(CardsUpgradeType stat) const {
    return ofStat(stat, {_baseEngineTorque, _baseMaxSpeed, _baseBrakeTorque, _baseMass});
}

// Each divisor is the value at which that stat's bar is full: a speed of 225 gives 0.5. Nothing is
// cut off, so 900 gives 2.
float GetCarValueWithTypeMaxim(float _UpValue, CardsUpgradeType _upgradeType) {
    return ofStat(_upgradeType, {_UpValue / 1000, _UpValue / 450, _UpValue / 6000, _UpValue / 2500});
}

// Gives the increase alone, without the first value, and levels add up linearly: 300 at 10 percent
// over 3 levels gives 90. A negative `lap` counts as 0.
float CalcUpgarde_Darsad(float _Firstvalue, float _percent, int lap) {
    return static_cast<float>(std::max(lap, 0)) * (_percent / 100 * _Firstvalue);
}

UpgradeDarsad CarDB_Input::savedUpgrades(const CarCopy& copy) {
    using enum CardsUpgradeType;
    const auto saved = [&](CardsUpgradeType stat) { return prefs().get(keys::carUpgradeDarsad(copy, stat)); };
    return {saved(Engine), saved(Gearbox), saved(Brake), saved(Weight)};
}

void CarDB_Input::LoadUpgrades_SavedValues(const CarCopy& copy) {
    LoadMultiplayerUpgrades_WithDarsad(savedUpgrades(copy));
}

void CarDB_Input::LoadAllUpgrades_WithDarsad(float _AllDarsad) {
    LoadMultiplayerUpgrades_WithDarsad({_AllDarsad, _AllDarsad, _AllDarsad, _AllDarsad});
}

// Saved, multiplayer and uniform upgrades all end here. The new stats come from the record's base
// values, while the getters in the log lines read the vehicle itself, so the two lines show the
// change.
void CarDB_Input::LoadMultiplayerUpgrades_WithDarsad(const UpgradeDarsad& darsad) {
    const std::string name = node().name() + copy().text();
    logInfo("[{0}] BEFORE - Engine: {1}, Speed: {2}, Brake: {3} , Weight: {4}", name, Get_MaxEngineTorque(),
            Get_MaxSpeed(), Get_MaxBrake(), Get_MaxWeight());
    _carController->engine.engineTorque = changedBy(_baseEngineTorque, darsad.Engine);
    _carController->setMaxspeed(changedBy(_baseMaxSpeed, darsad.Gearbox));
    _carController->brakeTorque = changedBy(_baseBrakeTorque, darsad.Brake);
    // The sign is turned because a weight upgrade makes the car lighter: 10 percent on 1500 kg
    // gives 1350 kg.
    _carController->body().setMass(changedBy(_baseMass, -darsad.Weight));
    logInfo("[{0}] AFTER - Engine: {1}, Speed: {2}, Brake: {3}, Weight: {4}", name, Get_MaxEngineTorque(),
            Get_MaxSpeed(), Get_MaxBrake(), Get_MaxWeight());
}

float CarDB_Input::Get_MaxEngineTorque() const {
    return _carController->engine.engineTorque;
}

float CarDB_Input::Get_MaxSpeed() const {
    return _carController->maxspeed();
}

float CarDB_Input::Get_MaxBrake() const {
    return _carController->brakeTorque;
}

float CarDB_Input::Get_MaxWeight() const {
    return _carController->body().mass();
}

// Reads the vehicle as it is now, upgrades included, whereas baseValue gives the record's figure.
float CarDB_Input::GetCarValueWithType(CardsUpgradeType _upgradeType) const {
    return ofStat(_upgradeType, {Get_MaxEngineTorque(), Get_MaxSpeed(), Get_MaxBrake(), Get_MaxWeight()});
}

}  // namespace qv
