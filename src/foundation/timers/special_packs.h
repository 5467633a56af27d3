// The shop's timed packs, as far as their timers need to know them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"

namespace qv {

namespace packs {
inline constexpr auto shortFuel = "FuelPack_H1", longFuel = "FuelPack_H2";
inline constexpr auto shortRepair = "RepairPack_H1", longRepair = "RepairPack_H2";
}  // namespace packs

/// On a pack's button in the shop.
class SpecialBtn_Input : public Component {
public:
    Ref<Label> Timer_Txt;
};

struct SpecialsType {
    std::string _ItemID;
    int ItemUnlimitDay = 0;
    Ref<Label> UITimer_txt;  ///< Shows the pack's state elsewhere in the garage. Optional.
    Ref<Node> SpecialItemBtn_Prefab;
};

/// The garage hub, through which the timers reach the shop.
class PackTimerHub {
public:
    /// Null when the hub has no shop.
    virtual const std::vector<SpecialsType>* shopSpecials() const = 0;

protected:
    ~PackTimerHub() = default;
};

}  // namespace qv
