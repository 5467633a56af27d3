// The older shop's countdowns, set in hours and kept on the calendar, so that they go on while the game is closed. A
// coin or free box waits for its own; the daily cards are drawn again when "CardItems" ends; the free coins wait for
// "FreeCoin". Each shows what is left on its labels once a second and, at its end, rebuilds the page that it governs.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/ui/label.h"

namespace qv {

class Shop_Manager;

struct TimerButton {
    std::string timerId;
    std::vector<Ref<Node>> button;
    std::vector<Ref<Label>> timerText;  ///< Each that is set shows what is left.
    double requiredHours = 1;
    bool timerRunning = false;
    DateTime endTime{};
    RunningRoutine timerCoroutine;
};

/// hh:mm:ss of what is left, without whole days; 00:00:00 when nothing is.
std::string legacyTimerText(Seconds remaining);

class Shop_Timers : public Component {
public:
    Ref<Shop_Manager> shop;
    std::vector<TimerButton> timerButtons;

    void StartTimer(const std::string& timerId);
    void StopTimer(const std::string& timerId);
    void ResetTimer(const std::string& timerId);
    /// Not running and not in the future; false for an id that no timer has. One never started has ended.
    bool IsTimerEnded(const std::string& timerId) const;
    /// 0 when it has ended.
    Seconds remaining(const std::string& timerId) const;
    TimerButton* FindTimerButtonID(const std::string& timerId);
    const TimerButton* FindTimerButtonID(const std::string& timerId) const;

    void onStart() override;

private:
    void load(TimerButton& timer);
    void startRoutine(TimerButton& timer);
    Routine perSecond(std::string timerId);
    void cutToOneWait(TimerButton& timer);
    void tick(TimerButton& timer);
    void display(TimerButton& timer);
    void show(const TimerButton& timer, Seconds remaining) const;
    void endAction(const std::string& timerId);
};

}  // namespace qv
