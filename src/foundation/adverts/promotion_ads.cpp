/*
 * Plays out an advert's whole life with timers: prepare starts a routine that marks the placement
 * loaded, show spawns the promotion and starts a second timer, and close removes it and reports
 * the reward. One advert shows at a time, held in showing_, while placements_ keeps the loading
 * state by id. The waits use unscaled time, so they go on while game time is stopped.
 */
#include "foundation/adverts/promotion_ads.h"

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "foundation/single_instance.h"

namespace qv {

void PromotionAds::onCreate() {
    keepFirstInstance<RewardedAds>(*this);
}

void PromotionAds::prepare(const std::string& placementId) {
    Placement& placement = placements_[placementId];
    if (!placement.isLoaded && !placement.loading.isRunning()) placement.loading = run(load(placementId));
}

Routine PromotionAds::load(std::string placementId) {
    co_await waitUnscaled(loadTime);
    // An outage is reported once, then the routine sleeps until the network is back and waits the
    // load time again before it rechecks.
    while (!device().hasNetwork()) {
        notify(&AdListener::failed, AdError{placementId, "no network"});
        co_await waitUntil([] { return device().hasNetwork(); });
        co_await waitUnscaled(loadTime);
    }
    placements_[placementId].isLoaded = true;
    notify(&AdListener::loaded, placementId);
}

void PromotionAds::release(const std::string& placementId) {
    if (auto placement = placements_.extract(placementId)) placement.mapped().loading.stop();
    if (showing_.placementId == placementId) takeDown();
}

bool PromotionAds::isLoaded(const std::string& placementId) const {
    const auto placement = placements_.find(placementId);
    return placement != placements_.end() && placement->second.isLoaded;
}

void PromotionAds::show(const std::string& placementId) {
    if (appId_.empty()) return notify(&AdListener::failed, AdError{placementId, "no application id"});
    if (showing_.screen || !isLoaded(placementId))
        return notify(&AdListener::failed, AdError{placementId, "not ready"});
    // Must be cleared before prepare below, which does nothing for a loaded placement.
    placements_[placementId].isLoaded = false;
    showing_ = {.placementId = placementId, .end = world().unscaledTime() + length};
    showing_.screen = node().spawn(promotion);
    showing_.timer = run(playToEnd());
    prepare(placementId);
}

Routine PromotionAds::playToEnd() {
    co_await waitUnscaled(length);
    close({.isEarned = true});
}

Seconds PromotionAds::timeLeft() const {
    // Shown at 100 s, the advert ends at 106 s, so at 104 s this gives 2 s. With nothing showing,
    // end is 0 and so is the result.
    return std::max(showing_.end - world().unscaledTime(), Seconds(0));
}

void PromotionAds::close(AdReward reward) {
    if (!showing_.screen) return;
    takeDown();
    notify(&AdListener::closed, reward);
}

void PromotionAds::takeDown() {
    // Emptied first, so showing_ already reads as no advert while the screen is destroyed.
    Showing ended = std::exchange(showing_, {});
    ended.timer.stop();
    if (ended.screen) ended.screen->destroy();
}

}  // namespace qv
