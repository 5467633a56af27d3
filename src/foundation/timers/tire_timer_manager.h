// Tyre energy in the garage: tyres are spent to start a level and come back one at a time.
#pragma once

#include "engine/ui/label.h"
#include "foundation/keys.h"
#include "foundation/timers/tire_refill.h"

namespace qv {

constexpr int defaultMaxTire = 10;
constexpr Seconds defaultTireRegenTime = 300s;

class TireTimer_Manager : public Component {
public:
    int TireCount = defaultMaxTire;
    int MaxTire = defaultMaxTire;
    Seconds regenTime = defaultTireRegenTime;
    PrefKey<int> tireKey = keys::tireCount;
    PrefKey<DateTime> lastTireTimeKey = keys::nextTireTime;
    PrefKey<DateTime> unlimitedKey = keys::unlimitedTiresEnd;

    // Any of the labels may be left out.
    Ref<Label> tireText, tireUIText, timerText, Description_Txt;

    /// False, with nothing spent, when there are too few.
    bool TryUseTire(int UseCount);
    /// Tyres beyond MaxTire are lost.
    void AddTire(int amount);
    /// From now, in place of any unlimited period that is running.
    void SetUnlimited(int days);
    /// Unlimited, or one tyre at least. A level is started through TryUseTire, which also spends.
    bool HasTire() const { return isUnlimited || TireCount > 0; }
    bool IsUnlimited() const { return isUnlimited; }
    /// Back to the state of a first run.
    void ResetTireSystem();

private:
    void onCreate() override { load(); }
    void onStart() override;
    void onQuit() override { save(); }

    TireRefill refilling() const { return {.most = MaxTire, .period = regenTime}; }
    void load();
    void cutToOneWait();
    Routine refill();
    void endUnlimited();
    void save();
    void refreshTexts();
    void showUnlimited(Seconds left);

    DateTime nextTireTime, unlimitedEndTime;
    bool isUnlimited = false;
};

/// Spends tyres in the driving scene, which has no tyre manager.
class TireUtility {
public:
    static bool TryUseTire(int useCount);
};

}  // namespace qv
