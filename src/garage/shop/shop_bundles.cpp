// The shop's bundles.
#include "foundation/audio/sound_names.h"
#include "foundation/car/owned_copies.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/menu_game_m.h"
#include "garage/shop/menu_shop_m.h"
#include "garage/shop/shop_buttons.h"

namespace qv {
namespace {

bool isGranted(const std::string& bundleId) {
    return prefs().get(keys::bundleGranted(bundleId)) == Flag::Yes;
}

}  // namespace

void MenuShop_M::Bundles_Manager(BundlesCommand _ID) {
    switch (_ID) {
        case BundlesCommand::Buy: return buyBundle();
        case BundlesCommand::Rebuild: return rebuildBundles();
    }
}

void MenuShop_M::rebuildBundles() {
    MenuGame_M::ClearList(BundleBtns_List);
    for (const BundlesType& bundle : ListOf_AllBundles)
        addButton(BundleBtns_List, *BundleBtns_Parrent, BundleBtn_Template, bundle._ItemID).LoadBundle(bundle);
    // front() needs at least one bundle, which readList demands when the file is loaded. Any
    // earlier selection is lost here, so a caller that wants to keep one must select it again.
    BundleBtn_Select(ListOf_AllBundles.front()._ItemID);
}

void MenuShop_M::BundleBtn_Select(const std::string& _BundleID) {
    // Stored even if the id turns out to be unknown; buyBundle looks it up again before it grants
    // anything.
    CurrentBundleItem = _BundleID;
    for (const auto& button : BundleBtns_List) button->SetBundleActive(button->ItemID == _BundleID);
    const BundlesType* bundle = FindBundleByID(_BundleID);
    if (!bundle) return;

    Bundles_BuyedBtn->setShown(isGranted(_BundleID));
    BundleTitle_Txt->setText(bundle->_Title);
    BundlePrice_Txt->setText(groupedText(bundle->_Price));
    BundleItem_View->setSprite(bundle->_Icon);
    // The large picture is that of the first reward, so the order of rewards in the file matters.
    // A bundle is loaded with at least one.
    BundleCar_View->setSprite(describe(bundle->BundleRiwardsList.front()).itemIcon);
    MenuGame_M::ClearList(BundleIncludeBtns_List);
    for (const BundleRiwardType& reward : bundle->BundleRiwardsList) {
        const RewardedItem_Input item = describe(reward);
        addButton(BundleIncludeBtns_List, *BundleIncludeBtns_Parrent, BundleIncludeBtn_Template, reward.Value)
            .show(reward, item.itemIcon, item.itemName.content);
    }
}

// Gives the name and picture of a reward, for the rows of contents and for the list of received
// items alike. The car is used without a null check because readReward refuses a car that is not
// in the list it is given.
RewardedItem_Input MenuShop_M::describe(const BundleRiwardType& reward) const {
    if (reward.BundleType == BR_CollectType::Coin) return {reward.Value, BundleCoinIcon};
    const CarRecord& car = *GM_Script->FindCarDB_WithName(reward.Value);
    return {car.CarCompanyName + " " + car.CarName, car.CarIcon};
}

void MenuShop_M::BundleIncludeBtn_Select(const std::string& _ItemID) const {
    // Rows carry the prefix that show() adds, so "Coin_500" marks the row of 500 coins while "500"
    // marks none.
    for (const auto& row : BundleIncludeBtns_List) row->SelectItem->setShown(row->ItemID == _ItemID);
}

void MenuShop_M::buyBundle() {
    if (!CanNetworkItemBuy() || !FindBundleByID(CurrentBundleItem)) return;
    // Stops a bundle from being granted twice, since BundleRiwards itself does not look at the
    // flag.
    if (isGranted(CurrentBundleItem)) return GM_Script->refuse(texts::itemAlreadyBought);
    BundleRiwards(CurrentBundleItem);
}

void MenuShop_M::BundleRiwards(const std::string& _BundleID) {
    const BundlesType* bundle = FindBundleByID(_BundleID);
    if (!bundle) return GM_Script->refuse(texts::receivingFailed);

    for (const BundleRiwardType& reward : bundle->BundleRiwardsList) {
        if (reward.BundleType == BR_CollectType::Car)
            addOwnedCopy(reward.Value);
        else
            EncVal::AdVal(reward.coins());
    }
    // Must be set before the page is rebuilt below, because BundleBtn_Select reads it to decide
    // whether Bundles_BuyedBtn is shown.
    prefs().set(keys::bundleGranted(bundle->_ItemID), Flag::Yes);
    GM_Script->confirm(texts::bundleBought, sfx::itemPurchased);
    for (const BundleRiwardType& reward : bundle->BundleRiwardsList) GM_Script->AddRiwarderd_Items(describe(reward));
    ShopTabs_Active(ShopTab::Bundles);
    // The page starts at its first bundle, which a second tap on the buy button would take as well.
    BundleBtn_Select(bundle->_ItemID);
}

}  // namespace qv
