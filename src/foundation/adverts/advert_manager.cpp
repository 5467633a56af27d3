/*
 * Shows rewarded adverts for one placement and passes the reward on to the derived class.
 * Show_RewardedAd() notes which reward is wanted and ShowAd() shows the advert or a loading popup;
 * the listener's signals later hide the popup and grant or refuse the reward. Without a provider,
 * creating and destroying do nothing with adverts.
 */
#include "foundation/adverts/advert_manager.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/texts.h"

namespace qv {
namespace {

void refuse(Notification_M& toasts, const Shaped& reason) {
    toasts.Set_Notification(reason);
    playSfx(sfx::notification);
}

}  // namespace

bool requireNetwork(Notification_M& toasts) {
    if (device().hasNetwork()) return true;
    refuse(toasts, texts::checkInternet);
    return false;
}

AdvertManager::AdvertManager(std::string_view placement) {
    const Data ids = Data::load("services.toml")["adverts"];
    APP_ID = ids["application"].text();
    Riward_AdID = ids[placement].text();
}

void AdvertManager::onCreate() {
    listener.loaded.connect([this](const std::string& placementId) { OnRewardedLoaded(placementId); });
    listener.closed.connect([this](AdReward reward) { OnRewardedClosed(reward); });
    listener.failed.connect([this](const AdError& args) { OnError(args); });
    if (!RewardedAds::instance) return;
    RewardedAds::instance->configure(APP_ID);
    RewardedAds::instance->prepare(Riward_AdID);
    RewardedAds::instance->addListener(listener);
}

void AdvertManager::onDestroy() {
    if (!RewardedAds::instance) return;
    RewardedAds::instance->release(Riward_AdID);
    RewardedAds::instance->removeListener(listener);
}

void AdvertManager::Show_RewardedAd(const std::string& Ad_ID) {
    CurrentRiward_ID = Ad_ID;
    ShowAd();
}

void AdvertManager::ShowAd() {
    if (!requireNetwork(*toasts)) return;
    // Goes through OnError() so that a popup still open is hidden as well.
    if (!RewardedAds::instance) return OnError({Riward_AdID, "no provider"});
    const bool isLoaded = RewardedAds::instance->isLoaded(Riward_AdID);
    AdsLoading_PopUp->setShown(!isLoaded);
    if (isLoaded) return RewardedAds::instance->show(Riward_AdID);
    // Asking again while the popup is up must not start a second turn of the icon. Unscaled, it
    // turns even while the game's time stands still.
    if (!spin_.isRunning())
        spin_ = tween(AdsLoading_Icon).turn(-360, 0.5s).ease(Ease::Linear).loop(Loop::Restart).unscaled();
}

void AdvertManager::OnRewardedLoaded(const std::string& placementId) {
    // Loads of other placements leave the popup up. The advert is not started here.
    if (placementId == Riward_AdID) AdsLoading_PopUp->hide();
}

void AdvertManager::OnRewardedClosed(AdReward reward) {
    AdsLoading_PopUp->hide();
    // The reward is the one asked for last, since all rewards of a scene share one placement.
    reward.isEarned ? RewardedAd_Collect(CurrentRiward_ID) : refuse(*toasts, texts::advertClosed);
}

void AdvertManager::OnError(const AdError& args) {
    AdsLoading_PopUp->hide();
    logInfo("placement: {} error: {}", args.placementId, args.reason);
}

}  // namespace qv
