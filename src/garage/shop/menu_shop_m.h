// The garage's shop: a row of tabs over a slider with a page for each. A page is built anew whenever its tab is shown,
// and has a file of its own.
#pragma once

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/page_slider.h"
#include "garage/shop/shop_catalogue.h"

namespace qv {

class BoxOpening;
class BoxTimer_Manager;
class BundleBtn_Prefab;
class BundleIncludeBtn_Prefab;
class CardTimer_Manager;
class CoinBtn_Prefab;
class FreeItemBtn_Prefab;
class MenuGame_M;
struct RewardedItem_Input;
class ScreenShotManager;
class ShopTabBtn_Prefab;

enum class ShopTab { Bundles = 0, Coins = 1, Specials = 2, Boxes = 3, Cards = 4, FreeItems = 5 };
enum class ShopCommand { Open = 0, Close = 1 };
enum class BundlesCommand { Buy = 0, Rebuild = 1 };

struct ShopTabType {
    std::string TabName;
    qv::Icon Icon;
};

class MenuShop_M : public Component, public ShopCatalogue {
public:
    explicit MenuShop_M(ShopCatalogue catalogue) : ShopCatalogue(std::move(catalogue)) {}

    Ref<MenuGame_M> GM_Script;

    // The frame: menu_shop_m.cpp

    ShopTab CurrentTabID = ShopTab::Bundles;
    std::vector<ShopTabType> ListOf_AllShopTabs;  ///< In the order of ShopTab.
    Ref<PageSlider> ShopPages_Slider;
    Template ShopTab_Prefab;
    Ref<Node> ShopTabs_Parrent;

    void Shop_Manager(ShopCommand _ID);
    /// Only from the general menu.
    void OnShopOpenAndSwitch(ShopTab TabID);
    /// From any menu. On the bundles' tab it selects the bundle `ItemID`, if there is one.
    void OnShop_SwitchTab_OpenItem(ShopTab TabID, const std::string& ItemID);
    /// For the buttons that lead here from other menus: those are closed first, each in its own way.
    void goTo(ShopTab tab);
    void OnShopTabsChange();
    void ShopTabs_Active(ShopTab _TabID);
    /// Refuses, and is false, while there is no network. Every purchase asks this first.
    bool CanNetworkItemBuy() const;

    // Bundles: shop_bundles.cpp

    std::string CurrentBundleItem;
    Ref<Image> BundleItem_View, BundleCar_View;
    Ref<Label> BundleTitle_Txt, BundlePrice_Txt;
    Sprite BundleCoinIcon;
    Ref<Node> Bundles_BuyedBtn;
    Template BundleBtn_Template, BundleIncludeBtn_Template;
    Ref<Node> BundleBtns_Parrent, BundleIncludeBtns_Parrent;

    void Bundles_Manager(BundlesCommand _ID);
    void BundleBtn_Select(const std::string& _BundleID);
    /// Marks one row of a bundle's contents. Nothing calls it yet.
    void BundleIncludeBtn_Select(const std::string& _ItemID) const;
    void BundleRiwards(const std::string& _BundleID);

    // Coin packs and specials: shop_packs.cpp

    std::string CurrentCoinItem, CurrentSpecialItem;
    Template CoinBtn_Template;
    Ref<Node> CoinsBtn_Parrent;

    void Coins_Manager();
    void CoinBtn_Select(const std::string& _ItemID);
    void CoinRiwards(const std::string& _ItemID);

    void Specials_Manager();
    void SpecialsBtn_Select(const std::string& _ItemID);
    void SpecialsRiwards(const std::string& _ItemID);

    // Boxes: shop_boxes.cpp

    std::string CurrentBoxItem;
    Ref<BoxTimer_Manager> boxTimer;
    Ref<BoxOpening> boxOpening;

    void Boxes_Manager();
    void BoxesBtn_OnBuyClick(const std::string& _ItemID);
    /// Gives the box's cards at once, so that they are saved with whatever paid for them, and then shows its opening.
    void BoxesItemsRiwards(const std::string& _ItemID);

    // Card offers: shop_card_offers.cpp

    std::string CurrentCardItem;
    Ref<CardTimer_Manager> cardTimer;

    /// Draws the slots that this cycle has not drawn yet, and starts a cycle if none runs.
    void Cards_Manager();
    void CardsBtn_OnBuyClick(const std::string& _CardID);
    void CardsItemsRiwards(const std::string& _CardID);
    void ResetCardData();
    /// A gift of nitro cards, which nothing in the shop offers at present.
    void NosRiwardCard() const;

    // Free items: shop_free_items.cpp

    std::string CurrentFreeItem;
    Template FreeItemBtn_Template;
    Ref<Node> FreeItemsBtn_Parrent;
    Ref<ScreenShotManager> sharing;

    /// Also keeps the general menu's free-coin label up to date.
    void FreeItems_Manager();
    void FreeItemsBtn_OnClick(const std::string& ItemID);
    void FreeItemsRiwards(const std::string& _ItemID);
    /// Saves the cooldown's end; the page shows it once it is rebuilt.
    static void StartCooldown(const std::string& itemID, Seconds durationInSeconds);

private:
    void onCreate() override;
    void open();
    void close();
    /// From the template, named for its item.
    template <class Button>
    static Button& addButton(std::vector<Ref<Button>>& list, Node& parent, const Template& recipe, std::string name) {
        return *list.emplace_back(*parent.spawn({std::move(name), recipe.build}).get<Button>());
    }

    void rebuildBundles();
    void buyBundle();
    RewardedItem_Input describe(const BundleRiwardType& reward) const;
    bool canStartSpecial(const std::string& id) const;
    /// True when the box or offer is to be given now. A free one waits for its advert.
    bool charge(CollectType type, int price, const std::string& itemID) const;
    void grantFreeCoins(const FreeItemType& item);
    Routine UpdateCooldownUI(std::string itemID, Ref<FreeItemBtn_Prefab> _FreeItemBtn);

    std::vector<Ref<ShopTabBtn_Prefab>> ShopTabsBtn_List;
    std::vector<Ref<BundleBtn_Prefab>> BundleBtns_List;
    std::vector<Ref<BundleIncludeBtn_Prefab>> BundleIncludeBtns_List;
    std::vector<Ref<CoinBtn_Prefab>> CoinsBtn_List;
    std::vector<Ref<FreeItemBtn_Prefab>> FreeItemsBtn_List;
    std::map<std::string, RunningRoutine> cooldownDisplays_;  ///< By item.
};

}  // namespace qv
