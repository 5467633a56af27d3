/*
 * Fills the shop's list buttons from catalogue records and passes clicks on to MenuShop_M. A
 * button keeps an id rather than the record, and the shop looks the item up when the click
 * arrives. Bundle and coin buttons hold two layouts, of which loading fills both and shows one.
 * The shop is found through the world at each click, so it must exist there by then.
 */
#include "garage/shop/shop_buttons.h"

#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "garage/shop/menu_shop_m.h"

namespace qv {
namespace {

/// Plays a list button's click, and returns the shop to tell of it.
MenuShop_M& clickedShop() {
    playSfx(sfx::selectItemClick);
    return *world().find<MenuShop_M>();
}

// The index into the arrays of two layouts, which hold the big one first: Big gives 0 and Small
// gives 1.
int layoutOf(BR_CollectSize size) {
    return size == BR_CollectSize::Big ? 0 : 1;
}

/// "12 500".
std::string spacedText(int number) {
    std::string text = groupedText(number);
    std::ranges::replace(text, ',', ' ');
    return text;
}

}  // namespace

void ShopTabBtn_Prefab::ShopTabBtnClick_Action() const {
    clickedShop().ShopTabs_Active(static_cast<ShopTab>(TabID));
}

void BundleBtn_Prefab::LoadBundle(const BundlesType& bundle) {
    ItemID = bundle._ItemID;
    BtnSizeType = bundle._BundleSize;
    const BundleBtnInput& used = _BundleBtnInput[layoutOf(BtnSizeType)];
    for (const BundleBtnInput& layout : _BundleBtnInput) {
        layout.BundleTitle_text->setText(bundle._Title);
        layout.BundleIcon->setSprite(bundle._Icon);
        // Addresses are compared, so the loop must go by reference; a copy would never equal
        // `used`, and both layouts would be hidden.
        layout.BundleItem->node().setShown(&layout == &used);
    }
    rectOf(node()).setExtent(1, used.BundleBtn_HSize);
}

void BundleBtn_Prefab::SetBundleActive(bool state) const {
    ActiveState->setShown(state);
    // The flag is the index: false picks the normal color and true the selected one. Both layouts
    // are colored, whichever is shown.
    for (const BundleBtnInput& layout : _BundleBtnInput) layout.BundleItem->setColor(Bg_Colors[state]);
}

void BundleBtn_Prefab::BundleBtnClick_Action() const {
    clickedShop().BundleBtn_Select(ItemID);
}

void BundleIncludeBtn_Prefab::show(const BundleRiwardType& reward, const Sprite& ItemIcon,
                                   const std::string& ItemValue) {
    const bool isCar = reward.BundleType == BR_CollectType::Car;
    // The prefix keeps the two kinds of id apart, as a coin reward's value is just its amount:
    // 12500 coins give "Coin_12500".
    ItemID = (isCar ? "Car_" : "Coin_") + reward.Value;
    node().setName(ItemID);
    CarIcon->node().setShown(isCar);
    CarTitle_txt->node().setShown(isCar);
    CoinIcon->node().setShown(!isCar);
    CoinValue_txt->node().setShown(!isCar);
    (isCar ? CarIcon : CoinIcon)->setSprite(ItemIcon);
    // For coins the passed ItemValue is ignored, and the amount is formatted from the reward
    // itself.
    isCar ? CarTitle_txt->setText(ItemValue) : CoinValue_txt->setText(groupedText(reward.coins()));
}

void BundleIncludeBtn_Prefab::BundleIncludeBtnClick_Action() const {
    playSfx(sfx::selectItemClick);
}

void CoinBtn_Prefab::LoadCoinBtn_Data(const CoinType& pack, int number) {
    ItemID = pack._ItemID;
    const CoinBtnInput& used = CoinBtnInputs[layoutOf(pack.BtnSizeType)];
    for (const CoinBtnInput& layout : CoinBtnInputs) {
        layout.CoinItem->setShown(&layout == &used);
        layout.CoinID_Txt->setText(std::to_string(number));
        layout.CoinTitle_txt->setText(pack._Title);
        layout.CoinIcon->setSprite(pack._Icon);
        layout.CoinRiward_txt->setText(spacedText(pack._RiwardCoin));
        // Without extra coins this reads "+0", but the label sits on CoinPlusIcon, which the next
        // line then hides.
        layout.CoinRiwardPlus_txt->setText("+" + spacedText(pack._RiwardFreeCoin));
        layout.CoinPlusIcon->setShown(pack._RiwardFreeCoin != 0);
        layout.CoinPrice_txt->setText(groupedText(pack._Price));
    }
    // The button itself shares out the page's space, so it takes over the share of the layout in
    // use.
    rectOf(node()).grow = rectOf(*used.CoinItem).grow;
}

void CoinBtn_Prefab::CoinBtnClick_Action() const {
    clickedShop().CoinBtn_Select(ItemID);
}

void FreeItemBtn_Prefab::FreeItemBtn_Click() const {
    clickedShop().FreeItemsBtn_OnClick(_ItemID);
}

}  // namespace qv
