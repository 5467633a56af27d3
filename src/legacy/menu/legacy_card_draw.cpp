/*
 * Draws cards at random from the accessory classes and adds up what a box holds. A box draw walks
 * the groups and their copy counts in order, and keeps the ids already taken so that no card comes
 * up twice in one box. Its results point into the caller's classes, which must therefore outlive
 * them unchanged, while the daily draw returns a copy.
 */
#include "legacy/menu/legacy_card_draw.h"

#include <algorithm>

namespace qv {

std::vector<LegacyDrawnCard> drawBoxCards(std::span<const BoxGroupCollect> groups,
                                          std::span<const Lavazemi_CardClass> classes, Random& random) {
    std::vector<LegacyDrawnCard> drawn;
    std::vector<std::string> uniqueIDNames;
    const auto isNew = [&](const Lavazemi_CardType& card) {
        return std::ranges::find(uniqueIDNames, card.IDName) == uniqueIDNames.end();
    };
    for (const BoxGroupCollect& group : groups)
        for (const int copies : group.CardCount) {
            LegacyDrawnCard current;
            for (const Lavazemi_CardClass& cardClass : classes) {
                if (cardClass.Class_Group != group.GroupType) continue;
                std::vector<const Lavazemi_CardType*> left;
                for (const Lavazemi_CardType& card : cardClass._Lavazemi_Card)
                    if (isNew(card)) left.push_back(&card);
                // Passing over a used-up class also keeps random.pick from being given an empty
                // list.
                if (left.empty()) continue;
                const Lavazemi_CardType* card = random.pick(left);
                uniqueIDNames.push_back(card->IDName);
                current = {.cardClass = &cardClass, .card = card, .copies = copies};
            }
            if (current.card) drawn.push_back(current);
        }
    return drawn;
}

std::optional<Lavazemi_CardType> drawDailyCard(_CardGroupType group, std::span<const Lavazemi_CardClass> classes,
                                               Random& random) {
    std::optional<Lavazemi_CardType> pick;
    for (const Lavazemi_CardClass& cardClass : classes)
        if (cardClass.Class_Group == group && !cardClass._Lavazemi_Card.empty())
            pick = random.pick(cardClass._Lavazemi_Card);
    return pick;
}

int cardsOfGroup(std::span<const BoxGroupCollect> groups, _CardGroupType group) {
    // Counts copies, not different cards: entries {2, 3} and {5} of one group give 10. A group
    // that the box lacks gives 0.
    int sum = 0;
    for (const BoxGroupCollect& entry : groups)
        if (entry.GroupType == group)
            for (const int copies : entry.CardCount) sum += copies;
    return sum;
}

}  // namespace qv
