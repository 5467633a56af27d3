// Which store the game came from, and the way to its page there.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "foundation/online/online_services.h"

namespace qv {

/// Saves the store's name each time the garage starts.
class MultiMarket_Manager : public Component {
public:
    Market MarketSelected = OnlineServices::load().market;

    /// Nothing when the saved name is no store's.
    static std::optional<Market> savedMarket();
    void onStart() override;
};

struct AppRateManager {
    /// Opens the game's page in the saved store, if there is one.
    static void Set_App_RateComment();
};

}  // namespace qv
