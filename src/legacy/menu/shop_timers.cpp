/*
 * Runs a set of countdowns whose end times live in the save. At the start each timer is loaded and
 * shown once, and a running one gets a routine that repeats every second: check the flag, tick,
 * display. Between visits only the end time and the running flag matter, because what is left is
 * worked out afresh from the clock. StartTimer, StopTimer and ResetTimer change both the field in
 * memory and the saved keys, and the routine sees the cleared flag or is stopped outright. When
 * display finds no time left, it hands the id to endAction, which picks the shop page to rebuild.
 */
#include "legacy/menu/shop_timers.h"

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/shop_manager.h"

namespace qv {
namespace {

Seconds leftUntil(DateTime end) {
    return std::max(end - now(), Seconds(0));
}

/// The standard form of a duration, [-][d.]hh:mm:ss.
std::string durationText(Seconds duration) {
    const bool negative = duration < Seconds(0);
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(negative ? -duration : duration).count();
    // For 90061 seconds this gives 1 day, 1 hour, 1 minute and 1 second, so "1.01:01:01"; minus 90
    // seconds gives "-00:01:30". The sign is taken off first, so that the divisions work on a
    // positive number.
    const long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, seconds = whole % 60;
    return fmt::format("{}{}{:02}:{:02}:{:02}", negative ? "-" : "", days ? fmt::format("{}.", days) : "", hours,
                       minutes, seconds);
}

}  // namespace

std::string legacyTimerText(Seconds remaining) {
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(std::max(remaining, Seconds(0))).count();
    // Hours wrap at 24: 90000 seconds, which is 25 hours, reads "01:00:00". Fractions of a second
    // are dropped.
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

void Shop_Timers::onStart() {
    for (TimerButton& timer : timerButtons) {
        load(timer);
        // This also runs for a timer that is not running, so one that came to its end while the
        // game was closed gets its end action here.
        display(timer);
        if (timer.timerRunning) startRoutine(timer);
    }
}

void Shop_Timers::load(TimerButton& timer) {
    const std::optional<DateTime> end = prefs().find(keys::legacy::timerEnd(timer.timerId));
    if (!end) {
        timer.timerRunning = false;
        timer.endTime = DateTime{};
        return;
    }
    timer.endTime = *end;
    timer.timerRunning = prefs().get(keys::legacy::timerRunning(timer.timerId)) == 1;
    cutToOneWait(timer);
    // A timer whose end has passed gets no routine from onStart; the display call that follows
    // there does the work of the end.
    if (timer.timerRunning && *end <= now()) timer.timerRunning = false;
}

void Shop_Timers::StartTimer(const std::string& timerId) {
    TimerButton* timer = FindTimerButtonID(timerId);
    if (!timer) return;
    // The hours may be fractional: 0.5 gives 1800 seconds. Starting a timer that already runs
    // begins its full length again.
    timer->endTime = now() + Seconds(timer->requiredHours * 3600);
    timer->timerRunning = true;
    prefs().set(keys::legacy::timerEnd(timerId), timer->endTime);
    prefs().set(keys::legacy::timerRunning(timerId), 1);
    // Comes after the flag is set, since the routine leaves at once when it finds the timer not
    // running.
    startRoutine(*timer);
}

void Shop_Timers::StopTimer(const std::string& timerId) {
    TimerButton* timer = FindTimerButtonID(timerId);
    if (!timer) return;
    timer->timerRunning = false;
    timer->timerCoroutine.stop();
    // The end may already lie in the past, and the text then carries a minus sign. The end time
    // itself is kept, so IsTimerEnded turns true when that moment passes, even for a stopped
    // timer.
    prefs().set(keys::legacy::timerRemaining(timerId), durationText(timer->endTime - now()));
    prefs().set(keys::legacy::timerRunning(timerId), 0);
}

void Shop_Timers::ResetTimer(const std::string& timerId) {
    TimerButton* timer = FindTimerButtonID(timerId);
    if (!timer) return;
    timer->timerRunning = false;
    prefs().remove(keys::legacy::timerEnd(timerId));
    prefs().remove(keys::legacy::timerRemaining(timerId));
    prefs().set(keys::legacy::timerRunning(timerId), 0);
    display(*timer);
    timer->timerCoroutine.stop();
}

bool Shop_Timers::IsTimerEnded(const std::string& timerId) const {
    const TimerButton* timer = FindTimerButtonID(timerId);
    return timer && !timer->timerRunning && timer->endTime <= now();
}

Seconds Shop_Timers::remaining(const std::string& timerId) const {
    const TimerButton* timer = FindTimerButtonID(timerId);
    return timer && timer->timerRunning ? leftUntil(timer->endTime) : Seconds(0);
}

TimerButton* Shop_Timers::FindTimerButtonID(const std::string& timerId) {
    const auto found = std::ranges::find(timerButtons, timerId, &TimerButton::timerId);
    // The pointer leads into timerButtons and holds only until that vector grows or is rearranged.
    // If two timers share an id, the first is found.
    return found == timerButtons.end() ? nullptr : &*found;
}

const TimerButton* Shop_Timers::FindTimerButtonID(const std::string& timerId) const {
    // The other overload only searches, so nothing is changed through the cast.
    return const_cast<Shop_Timers*>(this)->FindTimerButtonID(timerId);
}

void Shop_Timers::startRoutine(TimerButton& timer) {
    // Ends the earlier loop, so that a restarted timer is not ticked by two routines.
    timer.timerCoroutine.stop();
    timer.timerCoroutine = run(perSecond(timer.timerId));
}

// The id is taken by value because the routine outlives the call that started it. The timer is
// looked up anew after each wait, so no pointer into the vector is kept across the pause.
Routine Shop_Timers::perSecond(std::string timerId) {
    for (;;) {
        TimerButton* timer = FindTimerButtonID(timerId);
        if (!timer || !timer->timerRunning) co_return;
        tick(*timer);
        display(*timer);
        co_await wait(1s);
    }
}

// A calendar that was set back, or a damaged save, must not hold a timer for longer than its own length.
void Shop_Timers::cutToOneWait(TimerButton& timer) {
    const DateTime latest = now() + Seconds(timer.requiredHours * 3600);
    // While the clock runs forward this limit moves ahead of an end set by StartTimer, so an
    // ordinary countdown is left alone. With requiredHours at 2, an end five hours away becomes
    // two hours from now.
    if (timer.endTime <= latest) return;
    timer.endTime = latest;
    prefs().set(keys::legacy::timerEnd(timer.timerId), latest);
}

void Shop_Timers::tick(TimerButton& timer) {
    cutToOneWait(timer);
    Seconds left = timer.endTime - now();
    if (left <= Seconds(0)) {
        timer.timerRunning = false;
        // Saved in the pass that finds the time over; the routine sees the cleared flag after its
        // next wait and leaves.
        prefs().set(keys::legacy::timerRunning(timer.timerId), 0);
        left = Seconds(0);
    }
    show(timer, left);
}

void Shop_Timers::display(TimerButton& timer) {
    const Seconds left = timer.endTime - now();
    show(timer, left);
    // Depends on the end time alone and not on the running flag, which tick has already cleared by
    // the time the routine gets here.
    if (left <= Seconds(0)) endAction(timer.timerId);
}

void Shop_Timers::show(const TimerButton& timer, Seconds remaining) const {
    const std::string text = legacyTimerText(remaining);
    for (const Ref<Label>& label : timer.timerText)
        if (label) label->setText(text);
}

void Shop_Timers::endAction(const std::string& timerId) {
    if (timerId == legacyShopTimers::cards) {
        logInfo("Time CardItems IS Up!!!!");
        // Removed before the page is rebuilt, and even when no shop is set, so that the rebuild
        // finds no earlier draw on record.
        prefs().remove(keys::legacy::dailyCardsDrawn);
        if (shop && !shop->cardViews().empty()) shop->ShopTabs_Manager(shopTabs::cards);
    } else if (timerId == legacyShopTimers::freeCoin) {
        if (shop && !shop->freeViews().empty()) shop->ShopTabs_Manager(shopTabs::free);
    } else if (shop && shop->FindBoxesByMerketID(timerId)) {
        // Any id other than the two above is taken for a box; one that the shop does not know does
        // nothing.
        logInfo("Time {} IS Up!!!!", timerId);
        shop->ShopTabs_Manager(shopTabs::box);
    }
}

}  // namespace qv
