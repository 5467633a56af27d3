/*
 * Reads and writes which cards a copy of a car carries. Each place has two entries, a filled flag
 * and a card id, and a card counts only if the flag is set and the catalogue's card fits the
 * place. installCard writes the pair that the two readers check.
 */
#include "garage/cards/fitted_cards.h"

#include "engine/prefs/prefs.h"
#include "foundation/keys.h"

namespace qv {

const Card* cardAtStation(const CarCopy& copy, int station) {
    if (prefs().get(keys::stationFilled(copy, station)) != Flag::Yes) return nullptr;
    const Card* card = cardCatalogue().find(prefs().get(keys::installedCard(copy, station)));
    return card && !card->stat && card->station == station ? card : nullptr;
}

const Card* cardInSlot(const CarCopy& copy, CardsUpgradeType stat, int slot) {
    if (prefs().get(keys::slotFilled(copy, stat, slot)) != Flag::Yes) return nullptr;
    const Card* card = cardCatalogue().find(prefs().get(keys::slotCard(copy, stat, slot)));
    // An accessory has no stat, so it never equals the one asked for.
    return card && card->stat == stat ? card : nullptr;
}

void installCard(const CarCopy& copy, const Card& card, int slot) {
    // Nothing here checks that the player owns enough copies; the caller has to.
    card.grant(-card.installValue);
    if (card.stat) {
        prefs().set(keys::slotFilled(copy, *card.stat, slot), Flag::Yes);
        prefs().set(keys::slotCard(copy, *card.stat, slot), card.itemId);
    } else {
        prefs().set(keys::stationFilled(copy, card.station), Flag::Yes);
        prefs().set(keys::installedCard(copy, card.station), card.itemId);
    }
}

int boughtLevels(const CarCopy& copy, CardsUpgradeType stat) {
    return std::clamp(prefs().get(keys::upgradeLevel(copy, stat)), 0, UpgradeCardInput::levels);
}

}  // namespace qv
