// The shop's boxes of cards.
#include "foundation/texts.h"
#include "garage/hub/menu_game_m.h"
#include "garage/shop/box_opening.h"
#include "garage/shop/card_draw.h"
#include "garage/shop/menu_shop_m.h"
#include "garage/shop/rewarded_ads_manager.h"
#include "garage/shop/shop_timers.h"

namespace qv {
namespace {

/// Draws the box's cards, no card twice, and adds them to the inventory.
std::vector<DrawnCard> BoxIncludeCards(const BoxesType& _Box) {
    std::vector<DrawnCard> cards;
    IdList BoxCollect_uniqueIDs;
    for (const BoxRiwardsValue& value : _Box.RiwardCardsValues) {
        // Each number stands for one draw and gives the copies of its card: 5 and 10 draw two
        // cards, one with 5 copies and one with 10.
        for (const int copies : value.CardCount) {
            const Card* card = drawCard(cardCatalogue(), value.GroupType, BoxCollect_uniqueIDs);
            // A draw without a card is left out, so a box can yield fewer cards than it lists
            // numbers.
            if (!card) continue;
            card->grant(copies);
            cards.push_back({card, copies});
        }
    }
    return cards;
}

}  // namespace

void MenuShop_M::Boxes_Manager() {
    for (const BoxesType& box : ListOf_AllBoxes)
        box.BoxItemPrefab->LoadBoxValue(box, boxTimer->GetBoxLimitCount(box.ItemID));
    boxTimer->showCountdowns();
}

void MenuShop_M::BoxesBtn_OnBuyClick(const std::string& _ItemID) {
    if (!CanNetworkItemBuy()) return;
    CurrentBoxItem = _ItemID;
    const BoxesType* box = FindBoxByID(_ItemID);
    if (!box) return;
    // This comes before charge(), so that no coins are taken and no advert is shown for a box that
    // is not ready.
    if (box->isLimited() && !boxTimer->IsBoxReady(_ItemID)) return GM_Script->refuse(texts::waitForBox);
    if (charge(box->BoxCollectType, box->Price, _ItemID)) BoxesItemsRiwards(_ItemID);
}

// Coins are taken at once, and the result of pay() decides. A free item only starts its advert and
// gives false here; RewardedAd_Collect hands it over later under the same id.
bool MenuShop_M::charge(CollectType type, int price, const std::string& itemID) const {
    if (type == CollectType::Coin) return GM_Script->pay(float(price));
    if (type == CollectType::Free) GM_Script->RewardedAdsM_Script->Show_RewardedAd(itemID);
    return type == CollectType::Paid;
}

void MenuShop_M::BoxesItemsRiwards(const std::string& _ItemID) {
    const BoxesType* box = FindBoxByID(_ItemID);
    if (!box) return;
    boxTimer->CollectBoxItem(_ItemID);
    boxOpening->show(*box, BoxIncludeCards(*box));
}

}  // namespace qv
