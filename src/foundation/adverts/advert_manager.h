// How a scene asks for a rewarded advert. Each scene's manager derives from this, and says what its rewards are.
#pragma once

#include "engine/ui/rect.h"
#include "foundation/adverts/rewarded_ads.h"
#include "foundation/toast/notification_m.h"

namespace qv {

/// Refuses with a toast, and is false, while the device has no network.
bool requireNetwork(Notification_M& toasts);

class AdvertManager : public Component {
public:
    std::string APP_ID, Riward_AdID;
    std::string CurrentRiward_ID;  ///< Asked for last.
    Ref<Notification_M> toasts;
    Ref<Node> AdsLoading_PopUp;
    Ref<Rect> AdsLoading_Icon;

    void Show_RewardedAd(const std::string& Ad_ID);
    /// An advert that is not loaded yet is waited for, but not shown: the player asks again.
    void ShowAd();
    /// Grants the reward of an advert that was watched to its end.
    virtual void RewardedAd_Collect(const std::string& Ad_ID) = 0;

protected:
    /// `placement` names the scene's id in the adverts table of data/services.toml. Throws FatalError.
    explicit AdvertManager(std::string_view placement);

    void onCreate() override;
    void onDestroy() override;

private:
    void OnRewardedLoaded(const std::string& placementId);
    void OnRewardedClosed(AdReward reward);
    void OnError(const AdError& args);

    AdListener listener;
    Tween spin_;
};

}  // namespace qv
