// Named waits that run on the calendar, so that they go on while the game is closed.
#pragma once

#include <map>

#include "engine/core/component.h"
#include "foundation/keys.h"

namespace qv {

class CooldownManager : public Component {
public:
    /// Takes the item's id. It may be empty.
    using Callback = std::function<void(const std::string&)>;

    /// Seconds since 1970, with their fraction.
    static double GetCurrentUnixTimestamp();
    /// Zero or less when the cooldown is over, or was never started.
    static Seconds remainingTime(const std::string& itemID);
    static bool IsCooldownActive(const std::string& itemID) { return remainingTime(itemID) > 0s; }
    static std::string GetFormattedRemainingTime(const std::string& itemID);
    /// "1D:03:07" from a day on, "03:07:59" below.
    static std::string FormatTimeSpan(Seconds timeSpan);

    /// In place of a running cooldown of that id. `onUpdate` is called every second until the end.
    void StartCooldown(const std::string& itemID, Seconds durationInSeconds, Callback onUpdate = {},
                       Callback onComplete = {});
    /// Follows a cooldown whose end is saved already.
    void StartCoroutineWithoutSaving(const std::string& itemID, Callback onUpdate = {}, Callback onComplete = {});
    /// Stops following it; its saved end stays.
    void StopCooldownIfExists(const std::string& itemID);

    static IdList GetAllCooldownKeys() { return prefs().get(keys::cooldownKeys); }
    static void AddCooldownKey(const std::string& key);
    static void RemoveCooldownKey(const std::string& key);

private:
    void onCreate() override { CheckForSavedCooldowns(); }
    void CheckForSavedCooldowns();
    Routine track(std::string itemID, Callback onUpdate, Callback onComplete);

    std::map<std::string, RunningRoutine> activeCooldowns;
};

}  // namespace qv
