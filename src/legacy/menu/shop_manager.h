// The older garage's shop: bundles, coin packs, specials, card boxes, daily cards and free items over six pages, the
// bundle teaser on the main screen, the one-time gift box, the challenge-gift panel and the support link. Its coins are
// the hub's "QvCoin". The game takes no payments: a paid item is granted at once.
#pragma once

#include <span>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/page_slider.h"
#include "legacy/menu/legacy_card_draw.h"

namespace qv {

class Box_CollectDialog_Input;
class Menu_GameManager;
class Shop_Timers;

enum class LegacyShopCommand { Open = 0, Close = 1 };
enum class LegacyDialogCommand { Open = 0, Close = 1 };
enum class ChallengeGiftCommand { Spin = 0, Open = 1, Close = 2 };

enum class _BCollectType { Car = 0, Coin = 1 };
enum class _ItemCollectType { Free = 0, Coin = 1, Paid = 2 };

/// The tabs, in the order of their buttons. The first two show the same page.
namespace shopTabs {
inline constexpr auto offer = "0.Offer", bundle = "1.Bundle", coins = "2.Coins", special = "3.Special", box = "4.Box",
                      cards = "5.Cards", free = "6.Free";
}

/// The free items that do more than pay their coins.
namespace legacyFreeItems {
inline constexpr auto coins = "FreeCoin", instagram = "Instagram", telegram = "Telegram", share = "ShareGame";
}

// The views, which the builder fills with its elements and the shop with an item.

class Bundle_ItemType : public Component {
public:
    std::string ItemID, SaveName;
    Ref<Image> CarIcon;
    Ref<Label> TitleTxt, PriceText, CoinRiward_Txt;
    Ref<Node> SoldOutObject, SoldOut_Icon;

    // Each view's click finds the one shop in the scene and hands it the view's id.
    void Bundle_ItemTypeClick() const;
};

/// The teaser on the main screen.
class BundleInUI_ItemType : public Component {
public:
    std::string ItemID, SaveName;
    Ref<Image> CarIcon;
    Ref<Label> TitleTxt, PriceText;
    /// Two glints that run round the teaser's corners for ever, the one after the other.
    Ref<Rect> Light1, Light2;

    void Bundle_ItemTypeClick() const;
    void onStart() override;
};

/// One line of the bundle dialog.
class Bundle_ItemViewType : public Component {
public:
    Ref<Image> ItemIcon;
    Ref<Label> ItemName;
};

class Bundles_DialogItemsType : public Component {
public:
    std::string PackID;
    Ref<Label> TitleTxt, PriceTxt;
    Ref<Image> CurrentCar_Img;
    Sprite CoinIcon;
    Template BundleCollect_Prefab;
    Ref<Node> BundleCollects_Parrent;

    void BundleBuyBtn_Click() const;
};

class Coin_ItemType : public Component {
public:
    std::string ItemID;
    Ref<Label> TitleTxt, PriceText, RiwardCoin, RiwardPlusCoin;
    int RiwardPlusCoin_Value = 0;  ///< The bonus coins.
    Ref<Image> Icon;

    void Coin_ItemTypeClick() const;
};

class Specials_Item_Type : public Component {
public:
    std::string ItemID, SaveName;
    Ref<Label> TitleTxt, DescriptionTxt, PriceText;
    Ref<Image> ItemIcon;
    Ref<Node> SoldOutObject, SoldOut_Icon;

    void Specials_Item_BtnClick() const;
};

class FreeCoin_ItemType : public Component {
public:
    std::string ItemID;
    bool IsCollectedCoin = false;
    Ref<Node> CollectedCoins;  ///< Shown while the item still pays out.
    Ref<Label> TitleTxt, RiwardCoin, Btn_Text;
    Ref<Image> ItemBg;
    Ref<Node> Limit_Use;  ///< Over the button while the free coins wait.
    Ref<Label> Limit_TimerTxt;

    void FreeCoin_Item_BtnClick() const;
};

/// The line of a box for the cards of one group.
struct BoxCardCountType {
    _CardGroupType BoxGroup = _CardGroupType::Bronze;
    Ref<Node> CardObject;
    int CardCount = 0;
    Ref<Label> CardCountText;
};

class BoxItem_Type : public Component {
public:
    std::string ItemID;
    Ref<Label> Item_Name, ItemBtnTxt, CurrentTagTxt, TimerTxt;
    Ref<Image> Box_Body, BoxHead_Back, BoxHead_Front, CurrentTag;
    Ref<Node> CoinIcon;
    std::vector<BoxCardCountType> CardCountTxt_Input;
};

/// One included group of the box dialog.
class BoxCollectInclud_Input : public Component {
public:
    Ref<Image> CardIcon;
    Ref<Label> Description_Txt;
};

class Boxes_DialogItemsType : public Component {
public:
    std::string BoxID;
    Ref<Label> TitleTxt, PriceTxt, CurrentTagTxt;
    Ref<Image> Box_Body, BoxHead_Back, BoxHead_Front, CurrentTag;
    Ref<Node> Free_Icon, Coin_Icon, Paid_Icon;  ///< One shows, by the box's kind.
    Template BoxesCollect_Prefab;
    Ref<Node> BoxesCollects_Parrent;
};

class CardItem_Type : public Component {
public:
    std::string ItemID, RiwardCardID;
    Ref<Label> Card_TitleTxt, Item_Name, ItemBtnTxt, CardCountTxt, ItemTimer_txt, CurrentTagTxt;
    Ref<Image> Item_Icon, CurrentTag;
    Ref<Node> CoinIcon, ItemTimerObj, SoldOutObject, SoldOut_Icon;
    Ref<Node> MoneyUnit;  ///< Shown beside the price of a card that is paid for in money.
};

/// The mark of an item that is owned or taken swings to and fro for ever.
void swingSoldOutMark(const Ref<Node>& mark);

// The items.

struct BundleCollectType {
    _BCollectType BundleType = _BCollectType::Coin;
    std::string Value;  ///< A car's id, or a whole number of coins.
};

struct BundleType {
    std::string Title, PackSaveName;
    Sprite Bundle_Icon;
    int Price = 0;
    Ref<Bundle_ItemType> BundleObject;
    std::vector<BundleCollectType> BundleCollectList;
    std::string Merket_ID;
};

struct CoinsType {
    std::string Title;
    Sprite Icon;
    int Price = 0, RiwardCoin = 0, RiwardFreeCoin = 0;
    std::string Merket_ID;
};

struct SpecialType {
    std::string Title, PackSaveName;
    Sprite Icon;
    std::string Description;
    int Price = 0;
    std::string Merket_ID;
};

struct FreeCoinType {
    std::string Title, PackSaveName;
    Sprite ItemBg;
    int RiwardCoin = 0;
    std::string Btn_Name;
};

struct TabBtnType {
    std::string TabName;
    Ref<Label> Title;
    Ref<Label> Icon;
    Ref<Node> DownLine, Notif_Icon;
};

struct BoxType {
    std::string Title, Items_ID;  ///< The id is also that of its timer.
    _CardGroupType Box_Type = _CardGroupType::Bronze;
    Sprite BoxBody_Icon, BoxHeadBack_Icon, BoxHeadFront_Icon;
    int Price_Value = 0;
    _ItemCollectType CollectType = _ItemCollectType::Paid;
    Ref<BoxItem_Type> BoxObject;
    std::vector<BoxGroupCollect> BoxGroup_Collect;
};

struct CardsType {
    std::string Title, Items_ID;
    _CardGroupType CardType = _CardGroupType::Bronze;
    int Price_Value = 0;
    _ItemCollectType CollectType = _ItemCollectType::Paid;
    int Riward_Value = 1;  ///< Copies.
};

/// How a group of cards looks.
struct CardGroupLook {
    _CardGroupType GroupType = _CardGroupType::Bronze;
    std::string Group_Name;
    Sprite Box_Tag_Sprite, CardIcon_Sprite;
};

namespace legacyShopTimers {
/// The period of the daily cards, and the wait of the free coins. The boxes' timers have the boxes' ids.
inline constexpr auto cards = "CardItems", freeCoin = "FreeCoin";
}  // namespace legacyShopTimers

class Shop_Manager : public Component {
public:
    Ref<Menu_GameManager> MGameManager_Script;
    Ref<Shop_Timers> ShopTimer_Script;

    // Tabs
    std::vector<TabBtnType> Shop_TitleBtns;  ///< The seven tabs, in order.
    Ref<PageSlider> AllShop_PageSlider;
    Ref<Image> Shop_BgLight;
    Ref<Node> ShopBtn_Notif;

    // Bundles
    std::vector<BundleType> ListOfGameBundle;
    Ref<Bundles_DialogItemsType> BundleItems_Dialog;
    Ref<BundleInUI_ItemType> BundleInUI;
    Color BundleMain_Color, BundleSec_Color;
    const BundleType* CurrentBundleItem = nullptr;

    // Coin packs
    std::vector<CoinsType> ListOfGameCoins;
    Template CoinBtn_Prefab;
    Ref<Node> CoinBtn_Parrent;
    Color CoinMain_Color, CoinSec_Color;
    const CoinsType* CurrentCoinItem = nullptr;

    // Specials. The second is the unlimited tyres, which the tyre shop sells too.
    std::vector<SpecialType> ListOfGameSpecial;
    Template SpecialBtn_Prefab;
    Ref<Node> SpecialBtn_Parrent;
    Color SpecialMain_Color, SpecialSec_Color;
    const SpecialType* CurrentSpecialItem = nullptr;

    // Boxes. The third is bought with coins, the fifth is the gift box.
    std::vector<BoxType> ListOfGameBoxes;
    Ref<Boxes_DialogItemsType> BoxItems_Dialog;
    Ref<Box_CollectDialog_Input> BoxCollectItems_Dialog;
    Color BoxMain_Color, BoxSec_Color;
    const BoxType* CurrentBoxItem = nullptr;

    // Daily cards. The third is bought with coins.
    std::vector<CardsType> ListOfGameCards;
    Template CardBtn_Prefab;
    Ref<Node> CardBtn_Parrent;
    Color CardMain_Color, CardSec_Color;
    const CardsType* CurrentCardItem = nullptr;

    // The cards that boxes and daily cards draw from.
    std::vector<CardGroupLook> BoxGroupTypeInput;
    std::vector<Lavazemi_CardClass> ListOf_LavazemiCards;

    // Free items
    std::vector<FreeCoinType> ListOfGameFreeCoin;
    Template FreeCoinBtn_Prefab;
    Ref<Node> FreeCoinBtn_Parrent;
    Color FreeMain_Color, FreeSec_Color;
    double clickCooldown = 300;  ///< Seconds between two payments of the free coins.

    Ref<Rect> ChallengeGift_Btn_Bg;
    /// Where the challenge gift's buttons and the support button lead.
    std::function<void()> openSocialPage, openSupportChat, openInstagram, openTelegram, shareGame;

    void ShopManager(LegacyShopCommand ID);
    void ShopTabActive(const std::string& tabName);
    void ShopTabs_Manager(const std::string& tabName);
    void LoadInUI_Bundle();

    void BundleBtnManager(const std::string& merketId);
    void BundleItems_DialogManager(LegacyDialogCommand ID);
    void BundleBuyBtn_Manager(const std::string& packId);
    void BundleCollectRiwards_Manager(int index);

    void Coin_ItemTypeClick(const std::string& merketId);
    void CoinPack_Riwards_Manager(int index);

    void SpecialBtn_Manager(const std::string& merketId);
    void SpecialRiwards_Manager(int index);

    void FreeCoinBtn_Manager(const std::string& packSaveName);
    /// Starts the wait of the free coins.
    void SetLimit_FreeCoinBtn();
    bool FreeCoin_IsLimit() const;

    void BoxesBtnManager(const std::string& itemsId);
    void BoxesItems_DialogManager(LegacyDialogCommand ID);
    void BoxesItemsBuyBtn_Manager(const std::string& boxId);
    void BoxesItemsCollect_Manager(int index);
    void GiftBox_CollectBtn();

    void CardsItemsBuyBtn_Manager(const std::string& itemsId);
    void CardsItemsCollect_Manager(int index);

    void Challenge_Gift_Manager(ChallengeGiftCommand ID);
    void Challenge_Gift_BtnClick(int number);
    void Support_Link();

    // Each is null when nothing has the id.
    const BundleType* FindBundleByMerketID(std::string_view id) const;
    const CoinsType* FindCoinByMerketID(std::string_view id) const;
    const SpecialType* FindSpecialByMerketID(std::string_view id) const;
    const FreeCoinType* FindFreeCoinByMerketID(std::string_view id) const;
    const BoxType* FindBoxesByMerketID(std::string_view id) const;
    const CardsType* FindCardsByMerketID(std::string_view id) const;
    const Lavazemi_CardType* GetLavazemiCardByID(std::string_view idName) const;
    const CardGroupLook* groupLook(_CardGroupType group) const;

    /// The page of a tab; any other name is the first.
    static int ShopTabIndexWithID(std::string_view tabName);
    const std::vector<Ref<CardItem_Type>>& cardViews() const { return CardBtn_List; }
    const std::vector<Ref<FreeCoin_ItemType>>& freeViews() const { return FreeCoinlBtn_List; }

    /// Marks the tab of the page on show.
    void CheckShopTab_Changed();

    void onStart() override;

private:
    void lightUp(std::string_view tabName);
    bool hasNetwork() const;
    void buildBundles();
    void buildCoins();
    void buildSpecials();
    void buildBoxes();
    void buildCards();
    void buildFree();
    /// Obtains a free or coin item once its timer has ended.
    bool timerEnded(const std::string& id) const;

    std::vector<Ref<Coin_ItemType>> CoinBtn_List;
    std::vector<Ref<Specials_Item_Type>> SpecialBtn_List;
    std::vector<Ref<CardItem_Type>> CardBtn_List;
    std::vector<Ref<FreeCoin_ItemType>> FreeCoinlBtn_List;
};

}  // namespace qv
