/*
 * Keeps the tyre count and the time of the next tyre in memory, and copies them to the save. Load
 * fills the fields, then a routine gives the tyres that are due, refreshes the labels and saves in
 * every frame until the store is full. UseTire starts that routine again when it is not running,
 * and leaves a wait under way as it is. With unlimited tyres, the start only writes the labels:
 * nothing is loaded and no routine runs.
 */
#include "legacy/menu/tire_time_manager.h"

#include "foundation/culture.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"

namespace qv {

void Tire_TimeManager::onStart() {
    if (hasUnlimited()) return UpdateEnergy();
    Load();
    startRestore();
}

void Tire_TimeManager::Load() {
    // A new profile starts with ten, as many as the labels count out of, whatever the store holds.
    if (!prefs().has(keys::legacy::tireCount)) prefs().set(keys::legacy::tireCount, 10);
    My_AllTires = prefs().get(keys::legacy::tireCount);
    // An empty or damaged time reads as now.
    NextEnergyTime = prefs().find(keys::legacy::nextTireTime).value_or(now());
    LastAddedTime = prefs().find(keys::legacy::lastRefillTime).value_or(now());
    cutToOneWait();
}

void Tire_TimeManager::cutToOneWait() {
    NextEnergyTime = refilling().withinOneWait(NextEnergyTime);
    // A last refill in the future, as after the clock is set back, would hold off the next tyre,
    // which has to come at least a period after it.
    LastAddedTime = std::min(LastAddedTime, now());
}

bool Tire_TimeManager::hasUnlimited() {
    return prefs().get(keys::infiniteTires) == Flag::Yes;
}

bool Tire_TimeManager::spendSaved() {
    if (hasUnlimited()) return true;
    // Works on the saved number alone. A live manager keeps its own My_AllTires, and its next Save
    // would write that over what is taken here.
    const int tires = prefs().get(keys::legacy::tireCount);
    if (tires <= 0) return false;
    prefs().set(keys::legacy::tireCount, tires - 1);
    return true;
}

DateTime Tire_TimeManager::StringToDate(const std::string& text) {
    return parseDateTime(text).value_or(now());
}

void Tire_TimeManager::Save() {
    prefs().set(keys::legacy::tireCount, My_AllTires);
    prefs().set(keys::legacy::nextTireTime, NextEnergyTime);
    prefs().set(keys::legacy::lastRefillTime, LastAddedTime);
}

void Tire_TimeManager::startRestore() {
    // Set before the routine is run, because with a full store the routine goes straight past its
    // loop to the line that clears the flag.
    RestoreFinished = true;
    UpdateTimer();
    UpdateEnergy();
    run(RestoreRoutine());
}

bool Tire_TimeManager::refill() {
    // The times are brought into range first, so that catchUp counts from times that fit the
    // present clock.
    cutToOneWait();
    if (refilling().catchUp(My_AllTires, NextEnergyTime, LastAddedTime) == 0) return false;
    LastAddedTime = now();
    return true;
}

Routine Tire_TimeManager::RestoreRoutine() {
    while (My_AllTires < MaxTire) {
        refill();
        UpdateTimer();
        UpdateEnergy();
        // Saved before the loop tests the count again, so the pass that fills the store is saved
        // too.
        Save();
        co_await nextFrame();
    }
    RestoreFinished = false;
    UpdateTimer();
}

void Tire_TimeManager::UseTire() {
    if (My_AllTires <= 0) return;
    --My_AllTires;
    UpdateEnergy();
    if (!RestoreFinished) {
        // Only a store that was just full begins a new wait: 10 of 10 falls to 9, and 9 + 1 equals
        // MaxTire. With 30 minutes to a tyre, the next one is then due half an hour from now.
        if (My_AllTires + 1 == MaxTire) NextEnergyTime = now() + refilling().period;
        startRestore();
    }
    // Saved at once, so that quitting in this frame keeps the tyre spent.
    Save();
}

void Tire_TimeManager::AddTire(int count) {
    // All or nothing: with 9 of 10 in store, adding 2 changes nothing, while adding 1 fills it.
    if (count <= 0 || My_AllTires + count > MaxTire) return;
    My_AllTires += count;
    UpdateTimer();
    UpdateEnergy();
    Save();
    // A routine under way reads the count anew in each frame, and ends by itself once the store is
    // full.
    if (RestoreFinished) return;
    if (My_AllTires + count > MaxTire) NextEnergyTime = now() + refilling().period;
    startRestore();
}

void Tire_TimeManager::UpdateEnergy() {
    // Out of ten, whatever the store's size, as the older labels always read.
    const Text count = hasUnlimited() ? Text("∞") : Text(tireCountText(My_AllTires, 10));
    showTireText(All_TiresValu_Text, count);
    showTireText(Shop_TiresValu_Text, count);
}

void Tire_TimeManager::UpdateTimer() {
    if (My_AllTires >= MaxTire) return showTireText(Tire_TimerTxt, texts::legacy::tireStoreFull);
    // An overdue tyre reads 0:00:00 and not a negative time. Hours are neither padded nor wrapped:
    // 5400.9 seconds reads "1:30:00".
    const auto left = static_cast<long long>(std::max(0.0, (NextEnergyTime - now()).count()));
    showTireText(Tire_TimerTxt, fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

}  // namespace qv
