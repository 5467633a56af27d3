// The rewarded adverts of a drive: a repair or a full tank.
#pragma once

#include "driving/hub/gplay_manager.h"
#include "foundation/adverts/advert_manager.h"

namespace qv {

namespace driveRewards {
inline constexpr auto repair = "RepairCar", fullTank = "CarFullFuel";
}

class RewardedAdsGame_Manager : public AdvertManager {
public:
    explicit RewardedAdsGame_Manager(GPlay_Manager& hub) : AdvertManager("driving"), Gplay_Manager(hub) {}

    Ref<GPlay_Manager> Gplay_Manager;

    void RewardedAd_Collect(const std::string& Ad_ID) override {
        if (Ad_ID == driveRewards::repair) Gplay_Manager->CarRepairMenu_Manager(RepairCommand::Repair);
        if (Ad_ID == driveRewards::fullTank) Gplay_Manager->CarFuelMenu_Manager(FuelCommand::FillTank);
    }
};

}  // namespace qv
