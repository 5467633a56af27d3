// What fuel and repair have in common.
#pragma once

#include "driving/hub/drive_hub.h"
#include "engine/tween/tween.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "foundation/wallet/enc_val.h"

namespace qv {

/// Unlimited while the timer of either pack is saved, whether or not it has run out.
inline Allowance allowanceFrom(const char* shortPack, const char* longPack) {
    const bool hasPack = prefs().has(keys::packEnd(shortPack)) || prefs().has(keys::packEnd(longPack));
    return hasPack ? Allowance::Unlimited : Allowance::Normal;
}

/// For good, and in place of any blinking before.
void startBlinking(auto& warningMark) {
    warningMark.setAlpha(1);
    tween(warningMark).stop().fade(0, 0.5s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
}

/// Takes the coins, or refuses with a toast.
inline bool charge(DriveHub& hub, int coins) {
    const bool canPay = EncVal::HasEnough(coins);
    canPay ? EncVal::RdVal(coins) : hub.notify(texts::tooFewCoins);
    return canPay;
}

}  // namespace qv
