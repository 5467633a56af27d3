/*
 * Runs the packs that make an item unlimited for a number of days. The saved names and end times
 * are restored in onCreate, and from onStart on a routine checks the running packs every second,
 * ends those that are over and rewrites their labels. timerDictionary is the working copy for that
 * routine, while IsItemUnlimited asks the save directly, so whatever changes an end time must
 * write both. Without MGM_Script nothing is restored or counted down.
 */
#include "foundation/timers/multi_unlimited_timer_manager.h"

#include "engine/core/log.h"
#include "foundation/culture.h"
#include "foundation/texts.h"

namespace qv {
namespace {

// Only the end time leaves the save. The entry and its name stay until ResetUnlimitedTimers, which
// is why onCreate accepts a name without an end time.
void end(UnlimitedTimer& timer) {
    timer.IsUnlimited = false;
    prefs().remove(keys::packEnd(timer.ItemName));
}

bool hasRunOut(const UnlimitedTimer& timer) {
    // The end moment itself counts as over, in step with the strict comparison in IsItemUnlimited.
    return now() >= timer.UnlimitedEndTime;
}

}  // namespace

// Before any onStart: a hub that starts a pack as it starts would otherwise write the list without the other names.
void MultiUnlimitedTimerManager::onCreate() {
    if (!MGM_Script) return;
    for (const std::string& name : prefs().get(keys::packNames)) {
        // The entry is made before the end time is looked up, so the name of a finished pack is
        // still there when saveNames next rewrites the list.
        UnlimitedTimer& timer = timerFor(name);
        const std::optional<DateTime> stored = prefs().find(keys::packEnd(name));
        if (!stored) continue;
        timer.UnlimitedEndTime = *stored;
        timer.IsUnlimited = true;
        // A pack that ran out while the game was closed ends here.
        if (hasRunOut(timer)) end(timer);
    }
}

void MultiUnlimitedTimerManager::onStart() {
    if (!MGM_Script) return logError("MenuGame_M not found! Make sure it exists in the scene.");
    for (UnlimitedTimer& timer : timerDictionary) bindLabels(timer);
    run(countDown());
}

Routine MultiUnlimitedTimerManager::countDown() {
    for (;;) {
        for (UnlimitedTimer& timer : timerDictionary) {
            if (!timer.IsUnlimited) continue;
            cutToOneLength(timer);
            if (hasRunOut(timer)) end(timer);
            // A pack that has just ended is still refreshed once, which replaces its countdown
            // with the length on offer. Later passes skip it.
            refreshTexts(timer);
        }
        // The wait stands outside the inner loop, so no reference to an entry is held while other
        // code may add or erase timers.
        co_await wait(1s);
    }
}

void MultiUnlimitedTimerManager::AddUnlimitedTimer(const std::string& itemName, int days) {
    UnlimitedTimer& timer = timerFor(itemName);
    // This must follow timerFor, or a new name would be missing from the saved list and its pack
    // would not be restored in the next run.
    saveNames();
    // Starting a running pack again replaces its end and does not add to it: 7 days bought with 3
    // left end 7 days from now, not 10.
    timer.UnlimitedEndTime = now() + std::chrono::days(days);
    timer.IsUnlimited = true;
    prefs().set(keys::packEnd(itemName), timer.UnlimitedEndTime);
    bindLabels(timer);
    refreshTexts(timer);
}

bool MultiUnlimitedTimerManager::IsItemUnlimited(const std::string& itemName) {
    const std::optional<DateTime> stored = prefs().find(keys::packEnd(itemName));
    return stored && now() < *stored;
}

void MultiUnlimitedTimerManager::ResetUnlimitedTimers(const IdList& itemNames) {
    for (const std::string& name : itemNames) {
        const auto timer = std::ranges::find(timerDictionary, name, &UnlimitedTimer::ItemName);
        if (timer == timerDictionary.end()) continue;
        // The entry is ended and its labels reset before the erase, which invalidates the
        // iterator.
        end(*timer);
        refreshTexts(*timer);
        timerDictionary.erase(timer);
    }
    saveNames();
}

// Gives each name a single entry, made on first use. Do not keep the reference past a later add or
// erase, which may move the entries.
UnlimitedTimer& MultiUnlimitedTimerManager::timerFor(const std::string& itemName) {
    const auto timer = std::ranges::find(timerDictionary, itemName, &UnlimitedTimer::ItemName);
    return timer != timerDictionary.end() ? *timer : timerDictionary.emplace_back(itemName);
}

void MultiUnlimitedTimerManager::saveNames() const {
    IdList names;
    for (const UnlimitedTimer& timer : timerDictionary) names.push_back(timer.ItemName);
    prefs().set(keys::packNames, names);
}

// A calendar that was set back, or a damaged save, must not make a pack last longer than it was bought for.
void MultiUnlimitedTimerManager::cutToOneLength(UnlimitedTimer& timer) const {
    const SpecialsType* special = findSpecial(timer.ItemName);
    if (!special) return;
    // For a 7-day pack bought on the 10th, the end is the 17th. With the calendar put back to the
    // 7th, the latest end allowed is the 14th, and that is saved. A pack started with more days
    // than ItemUnlimitDay is cut in the same way on the next pass.
    const DateTime latest = now() + std::chrono::days(special->ItemUnlimitDay);
    if (timer.UnlimitedEndTime <= latest) return;
    timer.UnlimitedEndTime = latest;
    prefs().set(keys::packEnd(timer.ItemName), latest);
}

// Null covers three cases: no MGM_Script, no list of specials, or no special with that id. The
// result points into the shop's own list, so look it up afresh each time.
const SpecialsType* MultiUnlimitedTimerManager::findSpecial(const std::string& itemName) const {
    const std::vector<SpecialsType>* specials = MGM_Script ? MGM_Script->shopSpecials() : nullptr;
    if (!specials) return nullptr;
    const auto special = std::ranges::find(*specials, itemName, &SpecialsType::_ItemID);
    return special != specials->end() ? &*special : nullptr;
}

// Any missing link is logged and leaves both labels as they were. The timer itself runs on without
// them.
void MultiUnlimitedTimerManager::bindLabels(UnlimitedTimer& timer) const {
    const std::string& name = timer.ItemName;
    if (!MGM_Script) return logError("MenuGame_M is null! Cannot assign timer text.");
    if (!MGM_Script->shopSpecials()) return logError("ShopM_Script is null! Cannot assign timer text.");
    const SpecialsType* special = findSpecial(name);
    if (!special) return logError("SpecialItem {} not found. Ensure it's instantiated.", name);
    if (!special->SpecialItemBtn_Prefab)
        return logError("SpecialItemBtn_Prefab is null for {}. Check prefab setup.", name);
    const auto* button = special->SpecialItemBtn_Prefab->get<SpecialBtn_Input>();
    if (!button) return logError("SpecialBtn_Input component not found on {} prefab.", name);
    if (!button->Timer_Txt) return logError("Timer_Txt is null on SpecialBtn_Input for {}. Check UI setup.", name);

    timer.TimerText = button->Timer_Txt;
    // This label may be null, so refreshTexts tests it before each use.
    timer.UITimerText = special->UITimer_txt;
    logInfo("Successfully assigned timer text for {}", name);
}

void MultiUnlimitedTimerManager::refreshTexts(UnlimitedTimer& timer) const {
    if (!timer.TimerText)
        return logError("TimerText is null for {}. Assign a valid UI Text component.", timer.ItemName);
    const SpecialsType* special = findSpecial(timer.ItemName);
    if (!special) return;

    // AddUnlimitedTimer comes here without checking the end, so a pack of 0 days is ended at this
    // point and not shown as running.
    if (timer.IsUnlimited && hasRunOut(timer)) end(timer);
    if (timer.IsUnlimited) {
        const std::string left = TimeLeft(timer.UnlimitedEndTime - now()).countdownText();
        timer.TimerText->setText(left);
        if (timer.UITimerText) timer.UITimerText->setText("∞\n" + left);
    } else {
        // An inactive pack shows the length it is sold for, not the time left.
        timer.TimerText->setText(texts::dayCount.with(special->ItemUnlimitDay));
        if (timer.UITimerText) timer.UITimerText->setText(texts::inactive);
    }
}

}  // namespace qv
