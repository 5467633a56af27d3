/*
 * Keeps the garage's tyre store in memory and mirrors it in the preferences. On creation load()
 * reads the saved state and adds the tyres that came due meanwhile; from onStart a routine ticks
 * once a second, adds a tyre when one is due and redraws the labels. While an unlimited period
 * runs, spending is free and save() leaves the stored count alone; refreshTexts notices when the
 * period ends. TireUtility works on the stored values directly.
 */
#include "foundation/timers/tire_timer_manager.h"

#include "engine/core/log.h"
#include "foundation/culture.h"
#include "foundation/texts.h"

namespace qv {

void TireTimer_Manager::onStart() {
    refreshTexts();
    run(refill());
}

// Runs before any onStart, so that a hub which grants tyres as it starts never saves over a state not yet read.
void TireTimer_Manager::load() {
    logInfo("TireTimer_Manager Load Data");
    // Without a saved count the store starts full, and a negative one counts as zero.
    TireCount = std::max(0, prefs().find(tireKey).value_or(MaxTire));
    nextTireTime = prefs().find(lastTireTimeKey).value_or(now() + regenTime);
    cutToOneWait();
    if (const std::optional<DateTime> end = prefs().find(unlimitedKey)) {
        unlimitedEndTime = *end;
        isUnlimited = now() < unlimitedEndTime;
        if (!isUnlimited) endUnlimited();
    }
    // The tyres that came due while the garage was closed, each a period after the one before.
    if (!isUnlimited) refilling().catchUp(TireCount, nextTireTime);
}

void TireTimer_Manager::cutToOneWait() {
    const DateTime due = refilling().withinOneWait(nextTireTime);
    if (due == nextTireTime) return;
    nextTireTime = due;
    prefs().set(lastTireTimeKey, nextTireTime);
}

// Writes nothing: the next load works the same tyres out from the stored due time.
Routine TireTimer_Manager::refill() {
    for (;;) {
        co_await wait(1s);
        cutToOneWait();
        if (TireCount < MaxTire && now() >= nextTireTime) {
            // One tyre at most comes per tick, and the next wait counts from now, while catchUp
            // counts from the due time.
            ++TireCount;
            if (TireCount < MaxTire) nextTireTime = now() + regenTime;
        }
        refreshTexts();
    }
}

bool TireTimer_Manager::TryUseTire(int UseCount) {
    if (isUnlimited || prefs().get(keys::infiniteTires) == Flag::Yes) return true;
    if (TireCount <= 0 || TireCount < UseCount) return false;
    TireCount -= UseCount;
    // Starts a fresh wait. The due time of a full store may be long past, and refill() would then
    // give the spent tyre back at its next tick.
    nextTireTime = now() + regenTime;
    save();
    refreshTexts();
    return true;
}

void TireTimer_Manager::AddTire(int amount) {
    if (TireCount < MaxTire) {
        TireCount += std::min(amount, MaxTire - TireCount);
        if (amount < MaxTire - TireCount) nextTireTime = now() + regenTime;
        save();
    }
    refreshTexts();
}

void TireTimer_Manager::SetUnlimited(int days) {
    unlimitedEndTime = now() + std::chrono::days(days);
    prefs().set(unlimitedKey, unlimitedEndTime);
    // Has to be set before save(), which would otherwise store the huge count below as the
    // player's tyres.
    isUnlimited = true;
    TireCount = std::numeric_limits<int>::max();
    save();
    refreshTexts();
}

void TireTimer_Manager::endUnlimited() {
    isUnlimited = false;
    prefs().remove(unlimitedKey);
    // SetUnlimited left the count far above the size, so the period ends with a full store. A
    // lower count, read by load() during the period, stays as it is.
    TireCount = std::min(TireCount, MaxTire);
}

void TireTimer_Manager::ResetTireSystem() {
    logInfo("Tire system has been reset!");
    isUnlimited = false;
    TireCount = MaxTire;
    unlimitedEndTime = {};
    nextTireTime = now() + regenTime;
    prefs().remove(tireKey);
    prefs().remove(lastTireTimeKey);
    prefs().remove(unlimitedKey);
    prefs().remove(keys::infiniteTires);
    refreshTexts();
}

void TireTimer_Manager::save() {
    if (!isUnlimited) prefs().set(tireKey, TireCount);
    if (TireCount < MaxTire) prefs().set(lastTireTimeKey, nextTireTime);
}

void TireTimer_Manager::refreshTexts() {
    showTireText(Description_Txt, isUnlimited ? texts::timeToUnlimitedTiresEnd : texts::timeToNextTire);
    if (isUnlimited) {
        if (const Seconds left = unlimitedEndTime - now(); left > 0s) return showUnlimited(left);
        // Clears the flag first, so that save() writes the count again and the lines below show
        // the ordinary store.
        endUnlimited();
        save();
    }
    showTireText(timerText, TimeLeft(TireCount < MaxTire ? nextTireTime - now() : 0s).clockText());
    const std::string count = tireCountText(TireCount, MaxTire);
    showTireText(tireText, count);
    showTireText(tireUIText, count);
}

void TireTimer_Manager::showUnlimited(Seconds left) {
    if (!timerText) return;
    const TimeLeft time(left);
    // Days 1, hours 2 and minutes 5 read "1D:02:05"; the seconds show only once less than a day is
    // left.
    const std::string timer =
        time.days > 0 ? fmt::format("{}D:{:02}:{:02}", time.days, time.hours, time.minutes) : time.clockText();
    timerText->setText(timer);
    showTireText(tireText, std::string("∞"));
    showTireText(tireUIText, "∞\n" + timer);
}

bool TireUtility::TryUseTire(int useCount) {
    // These are the keys that TireTimer_Manager uses by default. A period that is over is removed
    // here, and the stored tyres count again.
    if (const std::optional<DateTime> end = prefs().find(keys::unlimitedTiresEnd)) {
        if (now() < *end) return true;
        prefs().remove(keys::unlimitedTiresEnd);
    }
    const int owned = prefs().find(keys::tireCount).value_or(defaultMaxTire);
    if (owned < useCount) return false;
    // A negative useCount must not add tyres.
    prefs().set(keys::tireCount, owned - std::max(useCount, 0));
    prefs().set(keys::nextTireTime, now() + defaultTireRegenTime);
    return true;
}

}  // namespace qv
