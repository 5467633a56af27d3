// The older garage's upgrade screen raises four stats of the car on show, each in ten levels bought with coins. The
// levels are kept per copy and change only the model in the garage.
#pragma once

#include <array>

#include "legacy/menu/legacy_car_info.h"

namespace qv {

class Menu_GameManager;

enum class LegacyUpgradeCommand { Open = 0, Close = 1, Refresh = 2 };
/// Also the index of the stat in the screen's list and in the keys.
enum class LegacyUpgradeStat { Engine = 0, Speed = 1, Brake = 2, Steer = 3 };

constexpr int legacyUpgradeLevels = 10;

/// One stat of the screen: its rule, set by the scene, and the elements that show it.
struct UpgradeStat_Input {
    float _currentUpDarsad = 0;  ///< Percent of the car's default that each level adds, or for steering takes away.
    std::array<int, legacyUpgradeLevels> UpgradePrice{};  ///< Coins for the next level, by the current one.
    int _currentLvl = 0;                                  ///< Of the copy on show, as last refreshed.

    Ref<Image> Upgrade_Step;  ///< Filled a tenth a level.
    Ref<Label> StageText, UpgradePriceTxt;
    Ref<Node> UpgradeBtn;  ///< Hidden at the last level.
};

/// A level read from a save: one outside 0..10 counts as none.
constexpr int validUpgradeLevel(int stored) {
    return stored >= 0 && stored <= legacyUpgradeLevels ? stored : 0;
}

/// `base` after `level` levels of `percent` each: raised, or for steering lowered.
float upgradedValue(float base, float percent, int level, bool lowers);

/// Owned by the hub, for as long as the scene lasts.
class LegacyUpgrades {
public:
    explicit LegacyUpgrades(Menu_GameManager& hub) : hub_(hub) {}

    /// By LegacyUpgradeStat.
    std::array<UpgradeStat_Input, 4> UpgradeStats;
    CarHeader UpgradeCarHeader;
    CarStatBars UpgradeCarStats;

    void Cars_Upgrade_Manager(LegacyUpgradeCommand _ID);
    void Upgrade_Car_Btn(LegacyUpgradeStat _ID);

private:
    Menu_GameManager& hub_;
};

}  // namespace qv
