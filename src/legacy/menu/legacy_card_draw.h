// The random draws of the older shop: the cards of a box, and the card that a daily slot offers for a period.
#pragma once

#include <optional>
#include <span>

#include "engine/core/random.h"
#include "legacy/menu/legacy_cards.h"

namespace qv {

/// The cards that a box holds of one group: an entry for each card drawn, the copies of that card.
struct BoxGroupCollect {
    _CardGroupType GroupType = _CardGroupType::Bronze;
    std::vector<int> CardCount;
};

struct LegacyDrawnCard {
    const Lavazemi_CardClass* cardClass = nullptr;
    const Lavazemi_CardType* card = nullptr;
    int copies = 0;
};

/// One card for each entry of each group, every card a different one. An entry whose group has no card left is
/// skipped, so the draw always ends. With several classes in a group, each of them gives up a card for an entry, and
/// the last one's is the card drawn.
std::vector<LegacyDrawnCard> drawBoxCards(std::span<const BoxGroupCollect> groups,
                                          std::span<const Lavazemi_CardClass> classes, Random& random);

/// The card of the group for a daily slot, from the last class of the group that has one.
std::optional<Lavazemi_CardType> drawDailyCard(_CardGroupType group, std::span<const Lavazemi_CardClass> classes,
                                               Random& random);

/// Sums the entries of a group, as a box shows it.
int cardsOfGroup(std::span<const BoxGroupCollect> groups, _CardGroupType group);

}  // namespace qv
