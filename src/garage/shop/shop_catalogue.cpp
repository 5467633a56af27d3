/*
 * Reads the shop's files into the records of ShopCatalogue and checks them while loading, so that
 * the pages can rely on them. loadShopCatalogue passes each file through readList with a reader
 * for one entry, and small helpers read the fields that several kinds share. The pages depend on
 * some of these checks, such as lists that are not empty, unique ids and bundles with a reward.
 * The Find methods return pointers into the catalogue's own vectors, or null for an unknown id, so
 * a pointer lasts only while its vector is unchanged.
 */
#include "garage/shop/shop_catalogue.h"

#include <set>

#include "garage/shop/rewarded_ads_manager.h"

#include "foundation/online/online_services.h"

namespace qv {
namespace {

// Even the largest pack with the largest extra, 20,000,000 coins together, fits easily in an int.
constexpr int mostCoins = 10'000'000, highestPrice = 100'000'000, mostItems = 50;
constexpr int mostCopies = 999, mostCardsOfAGroup = 4, mostDays = 365;

// A linear search that compares the given member of each record and returns the first match. The
// pointer leads into `records`, so the vector must outlive it and must not grow meanwhile.
template <class Record>
const Record* findById(const std::vector<Record>& records, std::string_view id, std::string Record::*field) {
    const auto found = std::ranges::find(records, id, field);
    return found == records.end() ? nullptr : &*found;
}

/// One record for each entry of the file's list, which has at least one, and no id twice.
auto readList(const Data& file, std::string_view list, const auto& read) {
    // The call inside decltype is never run; it only names the type that the reader returns.
    std::vector<decltype(read(file))> records;
    std::set<std::string> ids;
    for (const Data& entry : file[list].items(1, mostItems)) {
        // insert() reports false for an id already in the set: with a, b, a the third entry fails.
        if (!ids.insert(entry["id"].text()).second) entry["id"].fail("is used twice");
        records.push_back(read(entry));
    }
    // Has to come after the loop, when the readers have asked for all they know. Any other value
    // of the file must be read before readList is called.
    file.refuseUnread();
    return records;
}

BR_CollectSize sizeOf(const Data& entry) {
    return entry["big"].boolean(false) ? BR_CollectSize::Big : BR_CollectSize::Small;
}

Sprite pictureOf(const Data& entry) {
    return Sprite::svg(entry["picture"].text());
}

int priceOf(const Data& entry) {
    return entry["price"].integer(0, highestPrice);
}

BundleRiwardType readReward(const Data& reward, std::span<const CarRecord> cars) {
    // A car takes precedence, and `coins` is then not read at all.
    const Data car = reward["car"];
    // Value is text because it holds either a car's id or an amount: 500 coins are kept as "500",
    // and coins() gives the number back.
    if (!car.exists()) return {BR_CollectType::Coin, std::to_string(reward["coins"].integer(1, mostCoins))};
    if (!findCar(cars, car.text())) car.fail("is not a car of cars/list.toml");
    return {BR_CollectType::Car, car.text()};
}

CoinType readCoinPack(const Data& entry) {
    return {._Title = entry["title"].text(),
            ._ItemID = entry["id"].text(),
            ._Icon = pictureOf(entry),
            ._RiwardCoin = entry["coins"].integer(1, mostCoins),
            ._RiwardFreeCoin = entry["extra"].integer(0, mostCoins, 0),
            .BtnSizeType = sizeOf(entry),
            ._Price = priceOf(entry)};
}

SpecialsType readSpecial(const Data& entry) {
    using namespace packs;
    // The result is dropped on purpose: the call is there to refuse an id that is not one of the
    // six known packs.
    entry["id"].choice<int>({shortFuel, longFuel, shortRepair, longRepair, shortTires, longTires});
    return {._ItemID = entry["id"].text(),
            .ItemUnlimitDay = entry["days"].integer(1, 365),
            .Title = entry["title"].text(),
            .Description = entry["description"].text(),
            .Icon = pictureOf(entry),
            .Price = priceOf(entry)};
}

std::string linkOf(std::string_view freeItem) {
    // The addresses come from the online services' settings, not from the item's own entry.
    if (freeItem == freeItems::instagram) return OnlineServices::load().support.Instagram_Page;
    if (freeItem == freeItems::telegram) return OnlineServices::load().support.Telegram_Channel;
    return {};
}

FreeItemType readFreeItem(const Data& entry) {
    return {.Title = entry["title"].text(),
            .ItemID = entry["id"].text(),
            .ItemBg = pictureOf(entry),
            .Riward_Val = entry["coins"].integer(1, mostCoins),
            .ItemLink = linkOf(entry["id"].text())};
}

/// `advertId` is the one item of the list that an advert rewards.
CollectType collectTypeOf(const Data& entry, std::string_view advertId) {
    const auto type = entry["collect"].choice<CollectType>({"Free", "Coin", "Paid"});
    // RewardedAd_Collect knows just one id for boxes and one for card offers, so a second free
    // item would show its advert and then grant nothing.
    if (type == CollectType::Free && entry["id"].text() != advertId)
        entry["collect"].fail(fmt::format("can be Free for {} only", advertId));
    return type;
}

BoxesType readBox(const Data& entry) {
    // Read first because the price depends on it: a free box gets 0, and its entry is not asked
    // for a price.
    const CollectType type = collectTypeOf(entry, advertRewards::box);
    BoxesType box{.Title = entry["title"].text(),
                  .ItemID = entry["id"].text(),
                  .ItemColor = entry["color"].color(),
                  .StageStarsType = BoxStageType(entry["stars"].integer(1, int(BoxStageType::Stage6))),
                  .Icon_Close = Sprite::svg(entry["closed"].text()),
                  .Icon_Open = Sprite::svg(entry["open"].text()),
                  .Description = entry["description"].text(),
                  .Price = type == CollectType::Free ? 0 : priceOf(entry),
                  .LimitCollectCount = entry["limit"].integer(0, 99, 0),
                  .BoxCollectType = type};
    // The rest period is required for a limited box alone; for others it is not read.
    if (box.isLimited()) box.LimitCollectTimeDate = entry["restDays"].integer(1, mostDays);
    // Goes through the groups in the order of allCardGroups, so the box's values follow that order
    // and not the file's. A group that the entry leaves out adds nothing.
    for (const CardsGroupType group : allCardGroups) {
        const Data cards = entry["cards"][nameOf(group)];
        if (!cards.exists()) continue;
        BoxRiwardsValue& value = box.RiwardCardsValues.emplace_back(group);
        for (const Data& copies : cards.items(1, mostCardsOfAGroup))
            value.CardCount.push_back(copies.integer(1, mostCopies));
    }
    // Without this a box could be bought and opened with no cards to draw.
    if (box.RiwardCardsValues.empty()) entry["cards"].fail("must name a group");
    return box;
}

CardType readOfferSlot(const Data& entry) {
    const CollectType type = collectTypeOf(entry, advertRewards::card);
    return {.Title = entry["title"].text(),
            .CardID = entry["id"].text(),
            .Card_Type = readCardGroup(entry),
            .Price = type == CollectType::Free ? 0 : priceOf(entry),
            .CardCollectType = type,
            .RiwardCardVal = entry["copies"].integer(1, mostCopies)};
}

}  // namespace

std::vector<BundlesType> readBundles(const Data& file, std::span<const CarRecord> cars) {
    std::vector<BundlesType> bundles = readList(file, "bundle", [cars](const Data& entry) {
        BundlesType bundle{entry["title"].text(), entry["id"].text(), sizeOf(entry), pictureOf(entry), priceOf(entry)};
        // At least one reward is needed, as BundleBtn_Select shows the picture of the first
        // without checking.
        for (const Data& reward : entry["rewards"].items(1, 4))
            bundle.BundleRiwardsList.push_back(readReward(reward, cars));
        return bundle;
    });
    // Checks the link from the other side: a car marked as a bundle's item must be among the
    // rewards of the bundle it names. It fails both when that bundle is missing and when the
    // bundle exists but does not hold the car.
    for (const CarRecord& car : cars) {
        if (!car.Bundle_ShopItem) continue;
        const BundlesType* bundle = findById(bundles, car.Bundle_ShopItemID, &BundlesType::_ItemID);
        if (!bundle || !findById(bundle->BundleRiwardsList, car.Car_ID, &BundleRiwardType::Value))
            file["bundle"].fail(fmt::format("has no {} that holds the car {}", car.Bundle_ShopItemID, car.Car_ID));
    }
    return bundles;
}

ShopCatalogue loadShopCatalogue(std::span<const CarRecord> cars) {
    const Data offers = Data::load("shop/card_offers.toml");
    // Values in braces are evaluated from left to right, so cycleDays is read before the last
    // readList ends with refuseUnread on the same file. Moving it behind the slots would break
    // that order.
    return {readBundles(Data::load("shop/bundles.toml"), cars),
            readList(Data::load("shop/coins.toml"), "pack", readCoinPack),
            readList(Data::load("shop/specials.toml"), "special", readSpecial),
            readList(Data::load("shop/free_items.toml"), "item", readFreeItem),
            readList(Data::load("shop/boxes.toml"), "box", readBox),
            offers["cycleDays"].integer(1, mostDays),
            readList(offers, "slot", readOfferSlot)};
}

const BundlesType* ShopCatalogue::FindBundleByID(std::string_view id) const {
    return findById(ListOf_AllBundles, id, &BundlesType::_ItemID);
}

const CoinType* ShopCatalogue::FindCoinByID(std::string_view id) const {
    return findById(ListOf_AllCoins, id, &CoinType::_ItemID);
}

const SpecialsType* ShopCatalogue::FindSpecialByID(std::string_view id) const {
    return findById(ListOf_AllSpecials, id, &SpecialsType::_ItemID);
}

const FreeItemType* ShopCatalogue::FindFreeItemByID(std::string_view id) const {
    return findById(ListOf_AllFreeItems, id, &FreeItemType::ItemID);
}

const BoxesType* ShopCatalogue::FindBoxByID(std::string_view id) const {
    return findById(ListOf_AllBoxes, id, &BoxesType::ItemID);
}

// A slot's id is also the key of its saved draw, so renaming one in the file turns it into a slot
// not yet drawn, and leaves the old state behind.
const CardType* ShopCatalogue::FindCardByID(std::string_view id) const {
    return findById(ListOf_AllCards, id, &CardType::CardID);
}

}  // namespace qv
