// The form in which a player types a gift code, the same in both settings panels.
#pragma once

#include "foundation/online/gift_code_exchange.h"
#include "scenes/kit/kit.h"

namespace qv {

/// A card "form" that grows in `column`: a gift, the hint, the field "code", which it hands to the exchange, and the
/// `confirm` button. Enter in the field does what the button does.
void buildGiftCodeForm(Node& column, GiftCodeExchange& exchange, kit::ButtonSpec confirm);

}  // namespace qv
