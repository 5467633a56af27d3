// The rewarded adverts of the older drive: a full tank, for the fuel-end menu or for a gas station.
#pragma once

#include "foundation/adverts/advert_manager.h"
#include "legacy/driving/upkeep.h"

namespace qv {

class LegacyDriveAdverts : public AdvertManager {
public:
    explicit LegacyDriveAdverts(GameplayManager& hub) : AdvertManager("driving"), hub(hub) {}

    Ref<GameplayManager> hub;

    void RewardedAd_Collect(const std::string& Ad_ID) override {
        if (Ad_ID == legacyFuelRewards::fuelEnd) hub->fuel.FillTankByAdvert(false);
        if (Ad_ID == legacyFuelRewards::gasStation) hub->fuel.FillTankByAdvert(true);
    }
};

}  // namespace qv
