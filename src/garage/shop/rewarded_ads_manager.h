// The garage's rewarded adverts: every one of them is asked for here, by the id of its reward.
#pragma once

#include "foundation/adverts/advert_manager.h"

namespace qv {

class MenuGame_M;

/// The rewards that have no id of their own in the hub or among the free items.
namespace advertRewards {
inline constexpr auto box = "BoxItem.1", card = "CardItem_1";
}

class RewardedAds_Manager : public AdvertManager {
public:
    RewardedAds_Manager() : AdvertManager("garage") {}

    Ref<MenuGame_M> GManager;

    /// An id that is not known grants nothing.
    void RewardedAd_Collect(const std::string& Ad_ID) override;
};

}  // namespace qv
