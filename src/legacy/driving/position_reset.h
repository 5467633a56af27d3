// The older drive's way back to the road: behind a black screen, the car is stood upright at the point of the last
// reset zone that it passed.
#pragma once

#include "engine/ui/group.h"

namespace qv {

class GameplayManager;

/// Owned by the hub, for as long as the scene lasts.
class LegacyPositionReset {
public:
    explicit LegacyPositionReset(GameplayManager& hub) : hub_(hub) {}

    Ref<Group> BlackScreenDelayAnim;  ///< The reset's black screen.
    Ref<Node> ResetPositionBtn;       ///< Has a Group, and a Button among its children.

    /// Only in free drive.
    void ResetPosition_Btn();
    void ResetCarPosition();

private:
    Routine teleportToResetPoint();
    Routine lockResetButton();

    GameplayManager& hub_;
    RunningRoutine resetRoutine_, resetLock_;
};

}  // namespace qv
