#include "garage/shop/shop_catalogue.h"

#include <set>

#include "foundation/online/online_services.h"

namespace qv {
namespace {

constexpr int mostCoins = 10'000'000, highestPrice = 100'000'000, mostItems = 50;

template <class Record>
const Record* findById(const std::vector<Record>& records, std::string_view id, std::string Record::*field) {
    const auto found = std::ranges::find(records, id, field);
    return found == records.end() ? nullptr : &*found;
}

/// One record for each entry of the file's list, which has at least one, and no id twice.
auto readList(const Data& file, std::string_view list, const auto& read) {
    std::vector<decltype(read(file))> records;
    std::set<std::string> ids;
    for (const Data& entry : file[list].items(1, mostItems)) {
        if (!ids.insert(entry["id"].text()).second) entry["id"].fail("is used twice");
        records.push_back(read(entry));
    }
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
    const Data car = reward["car"];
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
    entry["id"].choice<int>({shortFuel, longFuel, shortRepair, longRepair, shortTires, longTires});
    return {._ItemID = entry["id"].text(),
            .ItemUnlimitDay = entry["days"].integer(1, 365),
            .Title = entry["title"].text(),
            .Description = entry["description"].text(),
            .Icon = pictureOf(entry),
            .Price = priceOf(entry)};
}

std::string linkOf(std::string_view freeItem) {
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

}  // namespace

std::vector<BundlesType> readBundles(const Data& file, std::span<const CarRecord> cars) {
    std::vector<BundlesType> bundles = readList(file, "bundle", [cars](const Data& entry) {
        BundlesType bundle{entry["title"].text(), entry["id"].text(), sizeOf(entry), pictureOf(entry), priceOf(entry)};
        for (const Data& reward : entry["rewards"].items(1, 4))
            bundle.BundleRiwardsList.push_back(readReward(reward, cars));
        return bundle;
    });
    for (const CarRecord& car : cars) {
        if (!car.Bundle_ShopItem) continue;
        const BundlesType* bundle = findById(bundles, car.Bundle_ShopItemID, &BundlesType::_ItemID);
        if (!bundle || !findById(bundle->BundleRiwardsList, car.Car_ID, &BundleRiwardType::Value))
            file["bundle"].fail(fmt::format("has no {} that holds the car {}", car.Bundle_ShopItemID, car.Car_ID));
    }
    return bundles;
}

ShopCatalogue loadShopCatalogue(std::span<const CarRecord> cars) {
    return {readBundles(Data::load("shop/bundles.toml"), cars),
            readList(Data::load("shop/coins.toml"), "pack", readCoinPack),
            readList(Data::load("shop/specials.toml"), "special", readSpecial),
            readList(Data::load("shop/free_items.toml"), "item", readFreeItem)};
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

}  // namespace qv
