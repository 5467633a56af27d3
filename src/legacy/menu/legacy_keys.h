// The saved keys that only the older garage and drive use, or that they store as another type than the newer
// generation. Every key is declared once; the keys that both generations share are in foundation/keys.h.
#pragma once

#include "foundation/keys.h"

namespace qv::keys::legacy {

using keys::joined;

/// A special of the legacy shop that the player owns.
inline auto specialOwned(const std::string& packSaveName) {
    return joined<Flag>("Special", packSaveName);
}

// Level selection of the older garage; its hand-off to the older drive is in foundation/keys.h. C is a chapter's
// number, counted from 1.

inline auto storyLevelState(int C, int level) {
    return joined<LevelState>("Ch", C, "_Level", level);
}
inline auto parkingLevelState(int level) {
    return joined<LevelState>("Park_Level", level);
}
/// Written by the drive once the chapter's boss has been beaten and the car given; never deleted.
inline auto chapterBossCarGiven(int C) {
    return joined<Flag>("Ch", C, "_FinalLevel_Riward");
}

// The tyre store of the older generation

inline const PrefKey<int> tireCount{"My_AllTires"};
inline const PrefKey<DateTime> nextTireTime{"NextEnergyTime"};
inline const PrefKey<DateTime> lastRefillTime{"LastAddedTime"};

// Car upgrades. Each takes the stat's index: engine torque, top speed, brake torque, steering.

/// The level bought for the copy, 0..10.
inline auto upgradeLevel(std::size_t stat, const CarCopy& copy) {
    constexpr std::string_view names[] = {"CurrentEngineLvl", "CurrentSpeedLvl", "CurrentBreakLvl", "CurrentSteerLvl"};
    return joined<int>(names[stat], copy.text());
}
/// The model's value before any level, taken once from the car list.
inline auto upgradeDefault(std::size_t stat, const std::string& carId) {
    constexpr std::string_view names[] = {"Default_EngineTorque", "Default_CarsSpeed", "Default_CarsBreak",
                                          "Default_CarsSteer"};
    return joined<float>(names[stat], carId);
}
/// The value last shown for the copy. Nothing reads it back.
inline auto upgradedValue(std::size_t stat, const CarCopy& copy) {
    constexpr std::string_view names[] = {"Current_EngineTorque", "Current_CarsSpeed", "Current_CarsBreak",
                                          "Current_CarsSteer"};
    return joined<float>(names[stat], copy.text());
}
// Fuel of the older drive

/// Litres in the copy's tank, which the older drive keeps apart from the newer one's.
inline auto carFuelTank(const CarCopy& copy) {
    return joined<float>("CarfuelTank", copy.text());
}
/// Which menu asked for the last advert: 0 the fuel-end menu, 1 a gas station. Nothing reads it.
inline const PrefKey<int> fuelAdvertAsker{"IsGasStation_AdsLoad"};

// Settings that only the older garage and drive have, and the chase camera's distance, which they keep as a float.
// Read them through legacy/menu/legacy_settings.h.

inline const PrefKey<int> speedUnit{"SpeedUnit_Type"};
inline const PrefKey<int> particles{"CurrentParticle_Type"};
inline const PrefKey<int> skidMarks{"CurrentSkidmark_Type"};
inline const PrefKey<float> cameraDistance{"CameraDistanceValue", 6.8f};

// The shop

/// The shop has been opened once: the dot on its button stays hidden.
inline const PrefKey<Flag> shopOpened{"IsShopNotif"};
inline auto shopTabSeen(const std::string& tabName) {
    return joined<Flag>("ShopTabNofif", tabName);
}
/// The one-time coins of a free item were taken.
inline auto freeCoinTaken(const std::string& packSaveName) {
    return joined<Flag>("FreeCoin", packSaveName);
}
inline const PrefKey<Flag> giftBoxTaken{"ShopBoxGift"};
/// The daily cards of the current period are drawn. Deleted when the period ends.
inline const PrefKey<Flag> dailyCardsDrawn{"CardTimeIsUp"};
/// The card that a daily slot offers in this period, and its title.
inline auto dailyCardId(const std::string& slot) {
    return joined<std::string>("ShopRiwardCardID", slot);
}
inline auto dailyCardTitle(const std::string& slot) {
    return joined<std::string>("ShopRiwardCardTitle", slot);
}
inline auto dailyCardTaken(const std::string& slot) {
    return joined<Flag>("CardIsCollected", slot);
}
/// A shop timer's end, whether it runs (1) or not (0), and what was left when it was stopped.
inline auto timerEnd(const std::string& timerId) {
    return joined<DateTime>(timerId, "_EndTime");
}
inline auto timerRunning(const std::string& timerId) {
    return joined<int>(timerId, "_TimerRunning");
}
inline auto timerRemaining(const std::string& timerId) {
    return joined<std::string>(timerId, "_RemainingTime");
}

// The older drive

/// 2 while drift mode is on; absent otherwise.
inline const PrefKey<int> driftMode{"DriftMode"};

}  // namespace qv::keys::legacy
