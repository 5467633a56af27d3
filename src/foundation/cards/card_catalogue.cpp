/*
 * Turns the two card files into one catalogue, checked as it is read, and keeps the player's count
 * of each card in the saved keys. A Reader fills the nested lists, which follow the files' layout,
 * and beside them the flat list that both searches go through. Station names are read first, since
 * they bound the accessories' stations, then the accessory classes, then the stats. The shared
 * catalogue is built when it is first asked for.
 */
#include "foundation/cards/card_catalogue.h"

#include <set>

#include "engine/core/data.h"
#include "engine/prefs/prefs.h"
#include "foundation/keys.h"

namespace qv {
namespace {

/// A station's number follows the copy's in saved keys, so it must be one digit.
constexpr int mostStations = 10;
constexpr int mostCopies = 99;
/// Percent. Even with every level and card at its most, a car keeps some of its weight.
constexpr float mostPercent = 8;

CardsStageType readStage(const Data& owner) {
    return CardsStageType(owner["stars"].integer(1, 5));
}

// Gathers the catalogue over one reading. One Reader must take both files, because an upgrade card
// may not repeat an accessory's id either.
class Reader {
public:
    CardCatalogue all;

    void readAccessoryClass(const Data& data) {
        LavazemiCardInput kind{data["name"].text(), readCardGroup(data), {}};
        for (const Data& card : data["card"].items()) kind._Lavazemi_Card.push_back(readAccessory(card, kind));
        all.ListOf_AllLavazemiCards.push_back(std::move(kind));
    }

    // upgradesOf() looks an entry up by the stat's number, so the calls must come in the stats'
    // order.
    void readStat(const Data& data, CardsUpgradeType stat) {
        UpgradeCardInput kind{._IDName = std::string(nameOf(stat)),
                              ._UpgradeType = stat,
                              ._UpgradeDarsad = data["levelPercent"].number(0, mostPercent),
                              ._UpgradePrice = data["price"].integer(1, 1'000'000),
                              ._UpgradePriceDarsad = data["priceGrowth"].number(0, 100),
                              ._ListUpgradeCards = {}};
        for (const Data& card : data["card"].items(1, 99)) kind._ListUpgradeCards.push_back(readUpgrade(card, stat));
        all.ListOf_AllUpgardeCards.push_back(std::move(kind));
    }

private:
    // Returns the id if it is new to this reading. Inventory counts are saved under the item's id,
    // so two cards with the same one would share a count.
    std::string claim(const Data& where, std::string id) {
        if (id.empty() || id.find(',') != std::string::npos) where.fail("must be a word without a comma");
        if (!ids_.insert(id).second) where.fail(fmt::format("\"{}\" is used twice", id));
        return id;
    }

    // The station's range comes from the names already read: with four of them it is 0 to 3. The
    // group is the class's, not the card's own.
    LavazemiType readAccessory(const Data& data, const LavazemiCardInput& kind) {
        LavazemiType card{._CardName = data["name"].text(),
                          ._CardID = claim(data["id"], data["id"].text()),
                          .IsActive = data["active"].boolean(true),
                          .Install_Station = data["station"].integer(0, int(all.stationNames.size()) - 1),
                          ._CardIcon = Sprite::svg(data["picture"].text()),
                          ._Description = data["description"].text(),
                          ._Stage = readStage(data),
                          .Install_Value = data["copies"].integer(1, mostCopies)};
        // An inactive card has still passed the checks, holds its id and stays in its class's
        // list; only the flat list, and so find(), leaves it out.
        if (card.IsActive)
            all.cards.push_back({.id = card._CardID,
                                 .itemId = card._CardID,
                                 .name = card._CardName,
                                 .description = card._Description,
                                 .icon = card._CardIcon,
                                 .group = kind.Class_Group,
                                 .stage = card._Stage,
                                 .installValue = card.Install_Value,
                                 .station = card.Install_Station,
                                 .stat = std::nullopt});
        return card;
    }

    // A card with the id "X" claims "X" itself and then an item id for each variant, such as
    // "XGold". A second variant in the same group would claim "XGold" again and be refused.
    UpgradeCards readUpgrade(const Data& data, CardsUpgradeType stat) {
        const Data id = data["id"];
        UpgradeCards card{data["name"].text(), claim(id, id.text()), Sprite::svg(data["picture"].text()), {}};
        for (const Data& item : data["variants"].items(1, 3)) {
            const UpgradeType variant{readCardGroup(item), readStage(item), item["percent"].number(0, mostPercent),
                                      item["copies"].integer(1, mostCopies)};
            card._ListOfUpgrade.push_back(variant);
            all.cards.push_back({.id = card._CardID,
                                 .itemId = claim(item, card._CardID + std::string(nameOf(variant._Class_Group))),
                                 .name = card._CardName,
                                 .description = {},
                                 .icon = card._UpgradeIcon,
                                 .group = variant._Class_Group,
                                 .stage = variant._Stage,
                                 .installValue = variant._Install_Value,
                                 .stat = stat,
                                 .percent = variant._CardUpgradeDarsad});
        }
        return card;
    }

    std::set<std::string> ids_;
};

}  // namespace

CardsGroupType readCardGroup(const Data& owner) {
    return owner["group"].choice<CardsGroupType>({"Bronze", "Silver", "Gold"});
}

int Card::owned() const {
    return std::max(prefs().get(keys::cardCount(itemId)), 0);
}

// With -3 saved, granting 2 leaves 2 and not -1.
void Card::grant(int copies) const {
    prefs().set(keys::cardCount(itemId), owned());  // A damaged, negative count must not swallow what is granted.
    prefs().add(keys::cardCount(itemId), copies);
}

CardCatalogue CardCatalogue::read(const Data& accessories, const Data& upgrades) {
    Reader reader;
    for (const Data& name : accessories["stations"].items(1, mostStations))
        reader.all.stationNames.push_back(name.text());
    for (const Data& kind : accessories["class"].items()) reader.readAccessoryClass(kind);
    for (const CardsUpgradeType stat : allUpgradeTypes) reader.readStat(upgrades[nameOf(stat)], stat);
    // Comes after all the reading, or fields still to be read would be refused too.
    accessories.refuseUnread();
    upgrades.refuseUnread();
    return std::move(reader.all);
}

// The pointer leads into `cards`, so it holds only while the catalogue lives and that list is
// unchanged.
const Card* CardCatalogue::find(std::string_view itemId) const {
    const auto found = std::ranges::find(cards, itemId, &Card::itemId);
    return found == cards.end() ? nullptr : &*found;
}

// The variants of an upgrade card share `id`, and the group tells them apart.
const Card* CardCatalogue::find(std::string_view id, CardsGroupType group) const {
    const auto found = std::ranges::find_if(cards, [&](const Card& c) { return c.id == id && c.group == group; });
    return found == cards.end() ? nullptr : &*found;
}

// If the reading throws, the static stays unset and the next call tries the files again.
const CardCatalogue& cardCatalogue() {
    static const auto catalogue =
        CardCatalogue::read(Data::load("cards/accessories.toml"), Data::load("cards/upgrades.toml"));
    return catalogue;
}

}  // namespace qv
