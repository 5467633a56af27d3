// Keeps the end time of each fuel or repair pack, and shows the time left on the shop's pack buttons.
#pragma once

#include "foundation/keys.h"
#include "foundation/timers/special_packs.h"

namespace qv {

struct UnlimitedTimer {
    std::string ItemName;
    DateTime UnlimitedEndTime;
    bool IsUnlimited = false;
    Ref<Label> TimerText;
    Ref<Label> UITimerText;
};

class MultiUnlimitedTimerManager : public Component {
public:
    Ref<PackTimerHub> MGM_Script;

    /// Runs the pack for `days` from now; time that it had left is not added.
    void AddUnlimitedTimer(const std::string& itemName, int days);
    static bool IsItemUnlimited(const std::string& itemName);
    /// Ends the packs at once and forgets them.
    void ResetUnlimitedTimers(const IdList& itemNames);

private:
    void onCreate() override;
    void onStart() override;

    Routine countDown();
    UnlimitedTimer& timerFor(const std::string& itemName);
    void saveNames() const;
    void cutToOneLength(UnlimitedTimer& timer) const;
    const SpecialsType* findSpecial(const std::string& itemName) const;
    void bindLabels(UnlimitedTimer& timer) const;
    void refreshTexts(UnlimitedTimer& timer) const;

    std::vector<UnlimitedTimer> timerDictionary;  ///< In the order the packs were first started.
};

}  // namespace qv
