// The coin wallet, and the counter that shows it.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace qv {

class EncVal {
public:
    static constexpr float firstRunGrant = 31500;

    /// The scene's coin counter, if it has one.
    static inline Ref<Label> EncVal_Txt;

    static float GeVal();
    /// The balance as the counter shows it.
    static std::string GeValTx();
    static bool HasEnough(float val);

    static void AdVal(float _val);
    /// Has no floor: ask HasEnough first.
    static void RdVal(float _val);

    /// Grants the first coins, unless there already is a balance.
    static void SDffQV();
};

}  // namespace qv
