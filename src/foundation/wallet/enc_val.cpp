/*
 * Reads and changes the coin balance in the preferences. RdVal and SDffQV go through AdVal, which
 * stores the new balance first and then lets the counter run after it.
 */
#include "foundation/wallet/enc_val.h"

#include "engine/tween/tween.h"
#include "foundation/culture.h"
#include "foundation/keys.h"

namespace qv {

float EncVal::GeVal() {
    return prefs().get(keys::coins);
}

std::string EncVal::GeValTx() {
    return groupedText(GeVal());
}

void EncVal::AdVal(float _val) {
    const float before = GeVal();
    prefs().add(keys::coins, _val);
    if (!EncVal_Txt) return;
    const auto show = [counter = EncVal_Txt](float coins) { counter->setText(groupedText(coins)); };
    tween(EncVal_Txt).count(before, GeVal(), 1s, show).ease(Ease::OutQuad);
}

bool EncVal::HasEnough(float val) {
    return val <= GeVal();
}

void EncVal::RdVal(float _val) {
    AdVal(-_val);
}

void EncVal::SDffQV() {
    // Asks whether the entry exists, not whether it is zero, so a player who has spent everything
    // gets no second grant.
    if (!prefs().has(keys::coins)) AdVal(firstRunGrant);
}

}  // namespace qv
