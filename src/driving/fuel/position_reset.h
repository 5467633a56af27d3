// The way back to the road: in free drive the car is stood at its last reset point behind a short black fade; in a
// level the level starts again.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/group.h"

namespace qv {

class GPlay_Manager;

/// Owned by the hub, for as long as the scene lasts.
class PositionReset {
public:
    explicit PositionReset(GPlay_Manager& hub) : hub_(hub) {}

    Ref<Node> LastSpawnPosition;
    Ref<Group> RP_BlackScreenGroup;
    Ref<Button> ResetPosition_btn;  ///< Its node has a Group.

    /// Only in free drive.
    void ResetPositionBtn();
    /// Puts the car at its last reset point; in a level, starts the level again.
    void ResetPosition_Action();

private:
    Routine ResetPosition_Delay();

    GPlay_Manager& hub_;
    RunningRoutine running_;
};

}  // namespace qv
