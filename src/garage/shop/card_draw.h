// The random draw of one card, which boxes and card offers share.
#pragma once

#include "foundation/cards/card_catalogue.h"
#include "foundation/saved/encodings.h"

namespace qv {

/// An accessory or an upgrade card of that group, at even odds; the other kind when one has run out. Its id is not
/// among `drawn`, and joins them. Null when no card is left, or when the upgrade card that came up has no variant in
/// the group.
const Card* drawCard(const CardCatalogue& catalogue, CardsGroupType group, IdList& drawn);

}  // namespace qv
