// What the game needs of a provider of rewarded adverts. A placement is a spot in the game that shows them; it has one
// advert loaded at most. Listeners are called on the game's thread, also while game time is stopped.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace qv {

struct AdReward {
    bool isEarned = false;  ///< The advert was watched to its end.
};

struct AdError {
    std::string placementId, reason;
};

struct AdListener : Tracked {
    Signal<const std::string&> loaded;  ///< With the placement's id.
    Signal<AdReward> closed;
    Signal<const AdError&> failed;
};

class RewardedAds : public Component {
public:
    /// The provider, which lasts the whole run.
    static inline Ref<RewardedAds> instance;

    virtual void configure(const std::string& appId) = 0;
    /// From now on the placement loads an advert whenever it has none.
    virtual void prepare(const std::string& placementId) = 0;
    /// Undoes `prepare`. An advert of the placement that is showing ends unreported.
    virtual void release(const std::string& placementId) = 0;
    virtual bool isLoaded(const std::string& placementId) const = 0;
    virtual void show(const std::string& placementId) = 0;

    void addListener(AdListener& listener) { listeners_.push_back(listener); }
    void removeListener(AdListener& listener) { std::erase(listeners_, Ref<AdListener>(listener)); }

protected:
    /// `notify(&AdListener::loaded, id)`.
    void notify(auto AdListener::*event, const auto& value) const {
        for (const Ref<AdListener>& listener : std::vector(listeners_))
            if (listener) ((*listener).*event)(value);
    }

private:
    std::vector<Ref<AdListener>> listeners_;
};

}  // namespace qv
