// The shop's free items: coins for an advert now and then, and once for a visit to a page or for sharing the game.
#include "engine/device/device.h"
#include "foundation/audio/sound_names.h"
#include "foundation/culture.h"
#include "foundation/online/screen_shot_manager.h"
#include "foundation/texts.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/menu_game_m.h"
#include "garage/shop/cooldown_manager.h"
#include "garage/shop/menu_shop_m.h"
#include "garage/shop/rewarded_ads_manager.h"
#include "garage/shop/shop_buttons.h"

namespace qv {
namespace {

// The wait between two grants of the repeating coin item. isWaiting also takes it as the longest
// wait that a saved end may stand for.
constexpr Seconds freeCoinCooldown = 300s;
constexpr auto smallestCoinPack = "CoinPack_1";

// The repeating coin item passes whatever its taken flag says, since its wait limits it instead.
// Each other item passes until grantFreeCoins has set its flag to Yes.
bool hasCoinsToGive(const FreeItemType& item) {
    return item.ItemID == freeItems::coins || prefs().get(keys::freeItemTaken(item.ItemID)) != Flag::Yes;
}

// A wait that ends further away than one wait, as after the calendar was set back, ends one wait from now.
bool isWaiting(const std::string& itemID) {
    // With 300 s as one wait, a saved end that is 1000 s away is rewritten to 300 s from now, and
    // one that is 120 s away stays. So this question may write to the prefs.
    if (CooldownManager::remainingTime(itemID) > freeCoinCooldown)
        prefs().set(keys::cooldownEnd(itemID), {now() + freeCoinCooldown});
    return CooldownManager::IsCooldownActive(itemID);
}

}  // namespace

// Builds the list anew from the catalogue, so it is called again after each change of an item's
// state. Old buttons are cleared first, and a countdown that still runs is attached to the new
// button.
void MenuShop_M::FreeItems_Manager() {
    MenuGame_M::ClearList(FreeItemsBtn_List);
    for (const FreeItemType& item : ListOf_AllFreeItems) {
        auto& button = addButton(FreeItemsBtn_List, *FreeItemsBtn_Parrent, FreeItemBtn_Template, item.ItemID);
        button._ItemID = item.ItemID;
        button.BG_Image->setSprite(item.ItemBg);
        button._PriceTxt->setText(item.Title);
        button.RiwardValue_Txt->setText(std::to_string(item.Riward_Val));
        button.RiwardItem->setShown(hasCoinsToGive(item));
        // The hub's own label and icon show the coin item as available here. The wait check below
        // hides the icon again if that is not so.
        if (item.ItemID == freeItems::coins) {
            GM_Script->EncVal_CollectTxt->setText(fmt::format("+{}", item.Riward_Val));
            GM_Script->EncVal_CollectIcon->show();
        }
        if (!isWaiting(item.ItemID)) continue;
        GM_Script->EncVal_CollectIcon->hide();
        // A countdown of an earlier build may still run. Without the stop, two routines would
        // write the same label, and both would rebuild the list at the end.
        cooldownDisplays_[item.ItemID].stop();
        cooldownDisplays_[item.ItemID] = run(UpdateCooldownUI(item.ItemID, button));
    }
}

// The id is taken by value because the routine outlives the call that starts it. The button is
// tested on each round, as a rebuild may have cleared it during the wait.
Routine MenuShop_M::UpdateCooldownUI(std::string itemID, Ref<FreeItemBtn_Prefab> _FreeItemBtn) {
    do {
        const std::string left = CooldownManager::GetFormattedRemainingTime(itemID);
        if (_FreeItemBtn) _FreeItemBtn->_PriceTxt->setText(left);
        GM_Script->EncVal_CollectTxt->setText(left);
        co_await wait(1s);
    } while (isWaiting(itemID));
    prefs().remove(keys::cooldownEnd(itemID));
    // The rebuild puts the title and the coin amount back where the countdown stood.
    FreeItems_Manager();
}

void MenuShop_M::StartCooldown(const std::string& itemID, Seconds durationInSeconds) {
    prefs().set(keys::cooldownEnd(itemID), {now() + durationInSeconds});
}

void MenuShop_M::FreeItemsBtn_OnClick(const std::string& ItemID) {
    if (!CanNetworkItemBuy()) return;
    CurrentFreeItem = ItemID;
    if (ItemID != freeItems::coins) return FreeItemsRiwards(ItemID);
    if (isWaiting(ItemID)) return GM_Script->refuse(texts::waitForFreeCoins);
    // Nothing is granted here: the coin item is paid out through FreeItemsRiwards, while the other
    // items went there directly above.
    GM_Script->RewardedAdsM_Script->Show_RewardedAd(ItemID);
}

// The link or the share dialogue opens on each call, but the coins come just while hasCoinsToGive
// allows it. The rebuild comes last, so that it sees the new flag and the new wait.
void MenuShop_M::FreeItemsRiwards(const std::string& _ItemID) {
    if (const FreeItemType* item = FindFreeItemByID(_ItemID)) {
        if (hasCoinsToGive(*item)) grantFreeCoins(*item);
        if (_ItemID == freeItems::instagram || _ItemID == freeItems::telegram) device().openLink(item->ItemLink);
        if (_ItemID == freeItems::share) sharing->GameShareBtn();
    }
    FreeItems_Manager();
}

void MenuShop_M::grantFreeCoins(const FreeItemType& item) {
    EncVal::AdVal(item.Riward_Val);
    prefs().set(keys::freeItemTaken(item.ItemID), Flag::Yes);
    GM_Script->confirm(texts::freeCoinsReceived.with(item.Riward_Val), sfx::freeCoinCollect);
    if (item.ItemID != freeItems::coins) return;
    const CoinType* pack = FindCoinByID(smallestCoinPack);
    // The catalogue may have no pack with that id, and then the bundle's coin icon stands in.
    GM_Script->AddRiwarderd_Items({groupedText(item.Riward_Val), pack ? pack->_Icon : BundleCoinIcon});
    StartCooldown(item.ItemID, freeCoinCooldown);
}

}  // namespace qv
