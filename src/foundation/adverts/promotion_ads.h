// The provider of adverts that comes with the game: it shows the game's own promotion, and fetches nothing.
#pragma once

#include <map>

#include "engine/core/node.h"
#include "foundation/adverts/rewarded_ads.h"

namespace qv {

class PromotionAds : public RewardedAds {
public:
    static constexpr Seconds loadTime = 0.8s, length = 6s;

    /// Spawned below this node for as long as an advert shows.
    Template promotion;

    void configure(const std::string& appId) override { appId_ = appId; }
    void prepare(const std::string& placementId) override;
    void release(const std::string& placementId) override;
    bool isLoaded(const std::string& placementId) const override;
    void show(const std::string& placementId) override;

    /// Of the advert that shows.
    Seconds timeLeft() const;
    /// Ends it with no reward.
    void skip() { close({.isEarned = false}); }

private:
    struct Placement {
        bool isLoaded = false;
        RunningRoutine loading;
    };
    struct Showing {
        std::string placementId;
        Ref<Node> screen;
        Seconds end{0};  ///< In unscaled time.
        RunningRoutine timer;
    };

    void onCreate() override;
    Routine load(std::string placementId);
    Routine playToEnd();
    void close(AdReward reward);
    void takeDown();

    std::string appId_;
    std::map<std::string, Placement> placements_;
    Showing showing_;
};

}  // namespace qv
