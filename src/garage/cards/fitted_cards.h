// What one copy of a car has at its stations and in its slots, and the upgrade levels bought for it.
#pragma once

#include "foundation/cards/card_catalogue.h"
#include "foundation/saved/encodings.h"

namespace qv {

// A place is empty, and these are null, also when the save names a card that is unknown or does not belong there.

const Card* cardAtStation(const CarCopy& copy, int station);
const Card* cardInSlot(const CarCopy& copy, CardsUpgradeType stat, int slot);

/// Uses up the card's copies; a card that was in its place is lost. `slot` counts for an upgrade card only.
void installCard(const CarCopy& copy, const Card& card, int slot);

/// 0 to UpgradeCardInput::levels, whatever the save says.
int boughtLevels(const CarCopy& copy, CardsUpgradeType stat);
constexpr int levelThatUnlocks(int slot) {
    return 2 * (slot + 1);
}

}  // namespace qv
