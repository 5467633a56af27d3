// The older drive's repair menu: a damaged car is mended for coins of "QvCoin".
#pragma once

#include "engine/ui/label.h"

namespace qv {

class GameplayManager;

/// Owned by the hub, for as long as the scene lasts.
class LegacyRepair {
public:
    explicit LegacyRepair(GameplayManager& hub) : hub_(hub) {}

    Ref<Node> CarRepairBtn;
    int CarDamage_Price = 0;
    Ref<Label> CarDamagePriceText;

    void CarDamageSystem_Manager(int _ID);  ///< A LegacyRepairCode.

private:
    GameplayManager& hub_;
};

}  // namespace qv
