// What the older shop sells. Its bundles, coin packs and free items are the newer shop's, with their pictures; its
// specials, boxes and daily cards are its own.
#include "garage/shop/shop_catalogue.h"
#include "scenes/legacy/legacy_shop.h"

namespace qv {
namespace {

// Names are given relative to the pictures folder and without an extension, so "shop/fuel_pump"
// becomes "pictures/shop/fuel_pump.svg". A full path or an extension passed here would be wrapped
// a second time.
Sprite picture(std::string_view name) {
    return Sprite::svg(fmt::format("pictures/{}.svg", name));
}

// One row of the box table in addOwnOffers. The rows are filled by position, so a field added or
// moved here shifts the meaning of each row.
struct BoxEntry {
    // `closed` is the base name of the box's pictures: "wooden" gives "boxes/wooden" for the
    // closed box and "boxes/wooden_open" for the opened one, so both pictures must exist under
    // these names.
    const char *title, *id, *closed;
    _CardGroupType group;
    int price;
    _ItemCollectType kind;
    std::vector<BoxGroupCollect> cards;
};

/// The bundles, the first four coin packs and the free items of the newer shop.
void takeNewerOffers(Shop_Manager& shop, const ShopCatalogue& catalogue) {
    // The catalogue's order is kept. A bundle's one ID serves both as its save name and as its
    // market ID.
    for (const BundlesType& bundle : catalogue.ListOf_AllBundles) {
        // The reference is to the element just added and may dangle once the list grows again, so
        // the contents are appended before the next pass adds another bundle.
        BundleType& item = shop.ListOfGameBundle.emplace_back(BundleType{.Title = bundle._Title,
                                                                         .PackSaveName = bundle._ItemID,
                                                                         .Bundle_Icon = bundle._Icon,
                                                                         .Price = bundle._Price,
                                                                         .Merket_ID = bundle._ItemID});
        // Only two kinds come through: a car stays a car, and whatever else the newer bundle holds
        // is entered as coins with its value unchanged. A new kind of content needs a case of its
        // own here.
        for (const BundleRiwardType& content : bundle.BundleRiwardsList)
            item.BundleCollectList.push_back(
                {content.BundleType == BR_CollectType::Car ? _BCollectType::Car : _BCollectType::Coin, content.Value});
    }
    // The packs are picked by position, so reordering the catalogue changes which four are sold
    // here. With fewer than four, take simply gives what there is.
    for (const CoinType& pack : catalogue.ListOf_AllCoins | std::views::take(4))
        shop.ListOfGameCoins.push_back({.Title = pack._Title,
                                        .Icon = pack._Icon,
                                        .Price = pack._Price,
                                        .RiwardCoin = pack._RiwardCoin,
                                        .RiwardFreeCoin = pack._RiwardFreeCoin,
                                        .Merket_ID = pack._ItemID});
    // Button captions by item ID. They are string literals, so a pointer to one outlives this
    // local table.
    constexpr std::pair<std::string_view, const char*> buttons[] = {
        {"FreeCoin", "دریافت"}, {"Instagram", "دنبال کردن"}, {"Telegram", "عضویت"}, {"ShareGame", "اشتراک"}};
    for (const FreeItemType& free : catalogue.ListOf_AllFreeItems) {
        // An ID that is not in the table yields the end iterator, which is tested below before it
        // is read; such an item gets the same caption as the free coins.
        const auto button = std::ranges::find(buttons, free.ItemID, &std::pair<std::string_view, const char*>::first);
        // The free coins come without an advert here.
        const bool isCoins = free.ItemID == legacyFreeItems::coins;
        // For the free coins only the title and the picture are replaced; the ID and the reward
        // remain the catalogue's.
        shop.ListOfGameFreeCoin.push_back({.Title = isCoins ? "سکه هدیه" : free.Title,
                                           .PackSaveName = free.ItemID,
                                           .ItemBg = isCoins ? picture("shop/coins_handful") : free.ItemBg,
                                           .RiwardCoin = free.Riward_Val,
                                           .Btn_Name = button != std::end(buttons) ? button->second : "دریافت"});
    }
}

// The order of the specials matters beyond their display: buildLegacyShop takes the tyre shop's ID
// and price from index 1, so an entry put in before the tyres would be offered there instead.
void addOwnOffers(Shop_Manager& shop) {
    // The second is the tyre shop's.
    shop.ListOfGameSpecial = {
        {"بنزین نامحدود", "UnlimitedFuel", picture("shop/fuel_pump"), "برای همیشه بدون بنزین زدن", 49000,
         "Unlimit.Fuel"},
        {"تایر نامحدود", "UnlimitedTires", picture("shop/tyre_stack"), "مسابقه بدون شمردن تایرها", 59000,
         "Unlimit.Tire"},
        {"ضدضربه", "UnlimitedRepair", picture("shop/repair_chest"), "ماشین هرگز آسیب نمی‌بیند",
         49000, "Unlimit.Repair"},
    };

    using enum _CardGroupType;
    // The third is bought with coins and the fifth is the gift box; the free and coin boxes have timers.
    const BoxEntry boxes[] = {
        {"جعبه چوبی", "BoxItem.1", "wooden", Bronze, 0, _ItemCollectType::Free, {{Bronze, {2, 1}}}},
        {"جعبه مسی", "BoxItem.3", "copper", Silver, 19000, _ItemCollectType::Paid, {{Bronze, {3, 2}}, {Silver, {2}}}},
        {"جعبه نقره‌ای",
         "BoxItem.2",
         "silver",
         Silver,
         6000,
         _ItemCollectType::Coin,
         {{Bronze, {2}}, {Silver, {2, 1}}}},
        {"جعبه طلایی", "BoxItem.4", "golden", Gold, 39000, _ItemCollectType::Paid, {{Silver, {3, 2}}, {Gold, {2, 1}}}},
        {"جعبه فیروزه‌ای",
         "BoxItem.5",
         "turquoise",
         Gold,
         29000,
         _ItemCollectType::Paid,
         {{Bronze, {3}}, {Gold, {1}}}},
    };
    // The opened picture becomes the body and the closed one the front of the head. For "golden"
    // these are "boxes/golden_open" and "boxes/golden".
    for (const BoxEntry& box : boxes)
        shop.ListOfGameBoxes.push_back({.Title = box.title,
                                        .Items_ID = box.id,
                                        .Box_Type = box.group,
                                        .BoxBody_Icon = picture(fmt::format("boxes/{}_open", box.closed)),
                                        .BoxHeadFront_Icon = picture(fmt::format("boxes/{}", box.closed)),
                                        .Price_Value = box.price,
                                        .CollectType = box.kind,
                                        .BoxGroup_Collect = box.cards});

    // The third is bought with coins.
    shop.ListOfGameCards = {
        {"کارت هدیه", "CardItem.1", Bronze, 0, _ItemCollectType::Free, 2},
        {"کارت ویژه", "CardItem.2", Silver, 9000, _ItemCollectType::Paid, 2},
        {"کارت طلایی", "CardItem.3", Gold, 3000, _ItemCollectType::Coin, 1},
    };
    shop.BoxGroupTypeInput = {
        {Bronze, "برنزی", picture("cards/bronze"), picture("cards/bronze_small")},
        {Silver, "نقره‌ای", picture("cards/silver"), picture("cards/silver_small")},
        {Gold, "طلایی", picture("cards/gold"), picture("cards/gold_small")},
    };
    shop.ListOf_LavazemiCards = legacyCardClasses();
}

}  // namespace

// Meant to run once for a shop, before its panel is built: bundles, coin packs, free items and
// boxes are appended, so a second call would list them twice, while the specials and cards are
// assigned anew.
void fillLegacyShop(Shop_Manager& shop, std::span<const CarRecord> cars) {
    takeNewerOffers(shop, loadShopCatalogue(cars));
    addOwnOffers(shop);
}

}  // namespace qv
