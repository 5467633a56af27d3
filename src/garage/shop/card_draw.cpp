/*
 * Draws a random card and notes its id in the caller's list, so that passing the same list again
 * avoids repeats. A toss at even odds chooses the kind, and each kind gives way to the other when
 * it has run out. Accessories are picked from those that remain, whereas upgrades are drawn again
 * until an unused id comes up, so drawCard first makes sure that one is left.
 */
#include "garage/shop/card_draw.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace qv {
namespace {

bool isAmong(const std::string& id, const IdList& ids) {
    return std::ranges::find(ids, id) != ids.end();
}

const Card* drawAccessory(const CardCatalogue& catalogue, CardsGroupType group, IdList& drawn) {
    std::vector<const Card*> candidates;
    for (const Card& card : catalogue.cards)
        if (!card.stat && card.group == group && !isAmong(card.id, drawn)) candidates.push_back(&card);
    if (candidates.empty()) return nullptr;
    const Card* card = rng().pick(candidates);
    drawn.push_back(card->id);
    return card;
}

// Ignores the group, because drawUpgrade also draws by id and looks for the group's variant only
// afterwards.
bool hasUpgradeLeft(const CardCatalogue& catalogue, const IdList& drawn) {
    return std::ranges::any_of(catalogue.cards,
                               [&](const Card& card) { return card.stat && !isAmong(card.id, drawn); });
}

/// The stat comes first, so that all stats are as likely however many cards each has. One card must be left.
const Card* drawUpgrade(const CardCatalogue& catalogue, CardsGroupType group, IdList& drawn) {
    for (;;) {
        // On a first draw with two stats, one of 2 cards and one of 8, a card of the first has a
        // chance of 1/4 and one of the second 1/16.
        const UpgradeCardInput& stat = rng().pick(catalogue.ListOf_AllUpgardeCards);
        const std::string& id = rng().pick(stat._ListUpgradeCards)._CardID;
        // The id joins the drawn ones even if the group has no variant of it and the result is
        // null.
        if (!isAmong(id, drawn)) return catalogue.find(drawn.emplace_back(id), group);
    }
}

}  // namespace

const Card* drawCard(const CardCatalogue& catalogue, CardsGroupType group, IdList& drawn) {
    if (!hasUpgradeLeft(catalogue, drawn)) return drawAccessory(catalogue, group, drawn);
    if (rng().below(2) == 1) {
        if (const Card* accessory = drawAccessory(catalogue, group, drawn)) return accessory;
        logWarning("No valid Lavazemi cards found! Falling back to Upgrade.");
    }
    return drawUpgrade(catalogue, group, drawn);
}

}  // namespace qv
