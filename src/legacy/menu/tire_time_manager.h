// The older generation's tyre store: up to MaxTire tyres, one more every RestoreDuration minutes while it is below
// that. A level's start takes one through the hub; the tyre shop adds them.
#pragma once

#include "engine/ui/label.h"
#include "foundation/timers/tire_refill.h"

namespace qv {

class Tire_TimeManager : public Component {
public:
    Ref<Label> All_TiresValu_Text, Shop_TiresValu_Text;  ///< The counts, on the main screen and in the tyre shop.
    Ref<Label> Tire_TimerTxt;                            ///< The wait for the next tyre.
    int MaxTire = 10;
    int RestoreDuration = 30;  ///< Minutes.

    int My_AllTires = 0;
    DateTime NextEnergyTime, LastAddedTime;
    bool RestoreFinished = false;  ///< True while the refill runs.

    /// Takes one, unless there is none.
    void UseTire();
    /// Does nothing when they would not all fit.
    void AddTire(int count);
    void UpdateEnergy();
    void UpdateTimer();
    void Load();
    void Save();

    /// Unlimited tyres: nothing is spent, and the counts show the sign for it.
    static bool hasUnlimited();
    /// Takes one tyre from the saved count, where no tyre timer runs: the drive's restarts. Unlimited tyres cost
    /// nothing; false, with nothing taken, when none is left.
    static bool spendSaved();

    /// A saved time; an empty or unreadable text is now.
    static DateTime StringToDate(const std::string& text);
    static DateTime AddDuration(DateTime from, int minutes) { return from + Seconds(minutes * 60.0); }

private:
    /// A tyre comes only once its time is past, and never sooner than a period after the last refill.
    TireRefill refilling() const {
        return {.most = MaxTire, .period = Seconds(RestoreDuration * 60.0), .comesWhenDue = false};
    }
    void onStart() override;
    void startRestore();
    Routine RestoreRoutine();
    void cutToOneWait();
    /// Gives the tyres that are due by now; true when it gave any.
    bool refill();
};

}  // namespace qv
