// What the shop sells, from data/shop. The game takes no payments: a price that is not in coins is only shown.
#pragma once

#include "engine/core/data.h"
#include "foundation/car/car_record.h"
#include "foundation/cards/card_catalogue.h"
#include "foundation/timers/special_packs.h"

namespace qv {

class BoxBtn_Prefab;
class CardBtn_Prefab;

/// How a box or a card offer is obtained: after an advert, for coins, or at once.
enum class CollectType { Free = 0, Coin = 1, Paid = 2 };

enum class BR_CollectType { Car = 0, Coin = 1 };
enum class BR_CollectSize { Small = 0, Big = 1 };

/// The free items that do more than give their coins once.
namespace freeItems {
inline constexpr auto coins = "FreeCoin", instagram = "Instagram", telegram = "Telegram", share = "ShareGame";
}

struct BundleRiwardType {
    BR_CollectType BundleType = BR_CollectType::Coin;
    std::string Value;  ///< A car's id, or a whole number of coins.

    int coins() const { return std::stoi(Value); }
};

struct BundlesType {
    std::string _Title, _ItemID;
    BR_CollectSize _BundleSize = BR_CollectSize::Small;
    Sprite _Icon;
    int _Price = 0;
    std::vector<BundleRiwardType> BundleRiwardsList;
};

struct CoinType {
    std::string _Title, _ItemID;
    Sprite _Icon;
    int _RiwardCoin = 0, _RiwardFreeCoin = 0;
    BR_CollectSize BtnSizeType = BR_CollectSize::Small;
    int _Price = 0;
};

struct FreeItemType {
    std::string Title, ItemID;
    Sprite ItemBg;
    int Riward_Val = 0;
    std::string ItemLink;
};

/// A box's stars.
enum class BoxStageType { Stage1 = 1, Stage2, Stage3, Stage4, Stage5, Stage6 };

struct BoxRiwardsValue {
    CardsGroupType GroupType{};
    std::vector<int> CardCount;  ///< The copies of each card that is drawn from the group.
};

struct BoxesType {
    std::string Title, ItemID;
    Color ItemColor{1};
    BoxStageType StageStarsType = BoxStageType::Stage1;
    Sprite Icon_Close, Icon_Open;
    std::string Description;
    int Price = 0;
    int LimitCollectCount = 0;     ///< Openings before a rest; 0 for no limit.
    int LimitCollectTimeDate = 0;  ///< Days of that rest.
    CollectType BoxCollectType = CollectType::Coin;
    std::vector<BoxRiwardsValue> RiwardCardsValues;
    Ref<BoxBtn_Prefab> BoxItemPrefab;

    bool isLimited() const { return LimitCollectCount > 0; }
};

/// A slot of the card offers.
struct CardType {
    std::string Title, CardID;
    CardsGroupType Card_Type{};
    int Price = 0;
    CollectType CardCollectType = CollectType::Coin;
    int RiwardCardVal = 1;  ///< Copies.
    Ref<CardBtn_Prefab> CardItemPrefab;
};

struct ShopCatalogue {
    std::vector<BundlesType> ListOf_AllBundles;
    std::vector<CoinType> ListOf_AllCoins;
    std::vector<SpecialsType> ListOf_AllSpecials;
    std::vector<FreeItemType> ListOf_AllFreeItems;
    std::vector<BoxesType> ListOf_AllBoxes;
    int CardLimitTime = 1;  ///< Days that a cycle of card offers lasts.
    std::vector<CardType> ListOf_AllCards;

    // Each is null when nothing has that id.
    const BundlesType* FindBundleByID(std::string_view id) const;
    const CoinType* FindCoinByID(std::string_view id) const;
    const SpecialsType* FindSpecialByID(std::string_view id) const;
    const FreeItemType* FindFreeItemByID(std::string_view id) const;
    const BoxesType* FindBoxByID(std::string_view id) const;
    const CardType* FindCardByID(std::string_view id) const;
};

/// Checks the bundles against the cars. Throws FatalError.
std::vector<BundlesType> readBundles(const Data& file, std::span<const CarRecord> cars);
/// Throws FatalError.
ShopCatalogue loadShopCatalogue(std::span<const CarRecord> cars);

}  // namespace qv
