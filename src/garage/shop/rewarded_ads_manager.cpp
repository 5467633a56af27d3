/*
 * Passes a finished advert's reward to the part of the garage that offers it, by comparing ids;
 * for the shop's rewards the same id is also the item that the called method looks up.
 */
#include "garage/shop/rewarded_ads_manager.h"

#include "garage/hub/menu_game_m.h"
#include "garage/profile/tire_shop.h"
#include "garage/shop/menu_shop_m.h"

namespace qv {

void RewardedAds_Manager::RewardedAd_Collect(const std::string& Ad_ID) {
    MenuShop_M& shop = *GManager->ShopM_Script;
    if (Ad_ID == freeItems::coins) shop.FreeItemsRiwards(Ad_ID);
    if (Ad_ID == tireOffers::advert) GManager->TireShop_Script->grantFreeTire();
    if (Ad_ID == MenuGame_M::testDriveReward) GManager->Load_FreeDriving();
    if (Ad_ID == MenuGame_M::newSlotReward) GManager->CarsNewSlot_Riwarded();
    if (Ad_ID == advertRewards::box) shop.BoxesItemsRiwards(Ad_ID);
    if (Ad_ID == advertRewards::card) shop.CardsItemsRiwards(Ad_ID);
}

}  // namespace qv
