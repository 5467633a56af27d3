/*
 * Keeps each cooldown as a saved end time and works out what remains from the clock. For each id
 * that is followed, a routine looks once a second, reports, and at the end removes the saved time
 * before it calls onComplete. A saved list of key names lets onCreate find the cooldowns again,
 * though their callbacks are not restored. The end must be saved before the following starts, as
 * track finishes at once when no time remains.
 */
#include "garage/shop/cooldown_manager.h"

#include "foundation/culture.h"

namespace qv {

double CooldownManager::GetCurrentUnixTimestamp() {
    return now().time_since_epoch().count();
}

Seconds CooldownManager::remainingTime(const std::string& itemID) {
    return prefs().get(keys::cooldownEnd(itemID)).moment.time_since_epoch() - Seconds(GetCurrentUnixTimestamp());
}

std::string CooldownManager::GetFormattedRemainingTime(const std::string& itemID) {
    return FormatTimeSpan(remainingTime(itemID));
}

std::string CooldownManager::FormatTimeSpan(Seconds timeSpan) {
    const TimeLeft time(timeSpan);
    return time.days > 0 ? fmt::format("{}D:{:02}:{:02}", time.days, time.hours, time.minutes) : time.clockText();
}

void CooldownManager::StartCooldown(const std::string& itemID, Seconds durationInSeconds, Callback onUpdate,
                                    Callback onComplete) {
    prefs().set(keys::cooldownEnd(itemID), {now() + durationInSeconds});
    AddCooldownKey(keys::cooldownEnd(itemID).name);
    StartCoroutineWithoutSaving(itemID, std::move(onUpdate), std::move(onComplete));
}

void CooldownManager::StartCoroutineWithoutSaving(const std::string& itemID, Callback onUpdate, Callback onComplete) {
    StopCooldownIfExists(itemID);
    const RunningRoutine tracking = run(track(itemID, std::move(onUpdate), std::move(onComplete)));
    // When no time remains, track may have ended within run and erased its id already; storing it
    // then would leave a finished entry behind.
    if (tracking.isRunning()) activeCooldowns[itemID] = tracking;
}

void CooldownManager::StopCooldownIfExists(const std::string& itemID) {
    if (auto running = activeCooldowns.extract(itemID)) running.mapped().stop();
}

// The id and the callbacks are taken by value because the routine outlives the call that started
// it.
Routine CooldownManager::track(std::string itemID, Callback onUpdate, Callback onComplete) {
    while (IsCooldownActive(itemID)) {
        // The first update comes at once. With 2.5 seconds left, updates come at about 0, 1 and 2
        // seconds and the end is noticed at about 3.
        if (onUpdate) onUpdate(itemID);
        co_await wait(1s);
    }
    prefs().remove(keys::cooldownEnd(itemID));
    RemoveCooldownKey(keys::cooldownEnd(itemID).name);
    // Erased before the callback, so that onComplete can start the same id again without its new
    // entry being lost.
    activeCooldowns.erase(itemID);
    if (onComplete) onComplete(itemID);
}

void CooldownManager::CheckForSavedCooldowns() {
    // The loop runs over its own copy of the list, so a cooldown that is over can remove its key
    // meanwhile. The prefix is cut off because keys::cooldownEnd is given the bare id.
    for (const std::string& key : GetAllCooldownKeys())
        if (key.starts_with(keys::cooldownPrefix)) StartCoroutineWithoutSaving(key.substr(keys::cooldownPrefix.size()));
}

void CooldownManager::AddCooldownKey(const std::string& key) {
    IdList list = GetAllCooldownKeys();
    // An id that is started again keeps its single entry.
    if (std::ranges::count(list, key) > 0) return;
    list.push_back(key);
    prefs().set(keys::cooldownKeys, list);
}

void CooldownManager::RemoveCooldownKey(const std::string& key) {
    IdList list = GetAllCooldownKeys();
    if (std::erase(list, key) > 0) prefs().set(keys::cooldownKeys, list);
}

}  // namespace qv
