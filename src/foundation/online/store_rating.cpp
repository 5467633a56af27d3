#include "foundation/online/store_rating.h"

#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "foundation/keys.h"

namespace qv {
namespace {

const char* nameOf(Market market) {
    return market == Market::CaffeBazaar ? "CaffeBazaar" : "Myket";
}

}  // namespace

void MultiMarket_Manager::onStart() {
    prefs().set(keys::currentMarket, nameOf(MarketSelected));
}

std::optional<Market> MultiMarket_Manager::savedMarket() {
    for (const Market market : {Market::CaffeBazaar, Market::Myket})
        if (prefs().get(keys::currentMarket) == nameOf(market)) return market;
    return std::nullopt;
}

void AppRateManager::Set_App_RateComment() {
    const std::optional<Market> market = MultiMarket_Manager::savedMarket();
    if (!market) return;
    const OnlineServices services = OnlineServices::load();
    device().openLink(market == Market::CaffeBazaar ? services.bazaarPage : services.myketPage);
}

}  // namespace qv
