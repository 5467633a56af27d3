// The shop's timed packs, which the shop sells and their timers count down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_manager.h"

namespace qv {

namespace packs {
inline constexpr auto shortFuel = "FuelPack_H1", longFuel = "FuelPack_H2";
inline constexpr auto shortRepair = "RepairPack_H1", longRepair = "RepairPack_H2";
inline constexpr auto shortTires = "TirePack_H1", longTires = "TirePack_H2";
}  // namespace packs

/// On a pack's button in the shop.
class SpecialBtn_Input : public Component {
public:
    std::string ItemID;
    Ref<Image> ItemIcon;
    Ref<Label> Title_Txt, Description_Txt, Price_Txt;
    Ref<Label> Timer_Txt;  ///< The pack's days, or what is left of them.
    Signal<const std::string&> chosen;

    void SpecialItemBtnAclick_Action() const {
        playSfx(sfx::selectItemClick);
        chosen(ItemID);
    }
};

struct SpecialsType {
    std::string _ItemID;
    int ItemUnlimitDay = 0;
    Ref<Label> UITimer_txt;  ///< Shows the pack's state elsewhere in the garage. Optional.
    Ref<Node> SpecialItemBtn_Prefab;
    std::string Title;
    std::string Description;  ///< The number of days follows it.
    Sprite Icon;
    int Price = 0;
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
