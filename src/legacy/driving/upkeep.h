// The codes of the older drive's fuel, gas-station and repair buttons, and what those menus share.
#pragma once

#include "legacy/driving/gameplay_manager.h"

namespace qv {

/// The fuel-end menu's, which is also the menu of the HUD's fuel button.
enum class LegacyFuelCode { Load = 0, Advert = 1, Buy = 2, Leave = 3, OpenFromHud = 4 };
enum class LegacyStationCode { Open = 0, Refresh = 1, Advert = 2, Buy = 3, Leave = 4 };
enum class LegacyRepairCode { Open = 0, Close = 1, Buy = 2, Check = 3, SetUp = 4 };

/// The reward ids of the two fuel menus' adverts.
namespace legacyFuelRewards {
inline constexpr auto fuelEnd = "EndFuelFull", gasStation = "GasStationFuelFull";
}

namespace upkeep {

/// Every fuel sale adds this share of the tank, whatever it holds.
constexpr float saleShare = 0.2f;
/// The gauge's fill for an empty tank and for a full one.
constexpr float emptyGauge = 0.37f, fullGauge = 1;
/// How often the fuel burnt on the road is saved. Each change of the save is written to disk at the end of its frame.
constexpr Seconds fuelSaveInterval = 1s;

/// A yellow toast and its sound.
void refuse(GameplayManager& hub, const Text& reason);
/// The label below a button.
void showPrice(const Ref<Node>& button, int price);

}  // namespace upkeep
}  // namespace qv
