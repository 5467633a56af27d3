// The older drive's gas stations and reset zones. A station serves a car that stops its engine on its forecourt, in
// free drive only; a reset zone tells the player's car where a reset will put it, and an automatic one resets it at
// once, in any mode.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/text.h"

namespace qv {

class GameplayManager;

/// Its node has a Trigger.
class GasStation_Manager : public Component {
public:
    static constexpr Seconds noticeInterval = 3s;

    Ref<Node> GasSation_Icon;  ///< Turns to face the camera.
    Ref<GameplayManager> GameplayM_Script;
    Ref<Node> mainCamera;
    bool notificationCoroutineRunning = false;

    void onStart() override;
    void onLateFrame() override;

private:
    void arrive(Node& visitor);
    void stay(Node& visitor);
    bool engineRuns() const;
    /// At most one at a time: the text while the engine runs, then a rest.
    Routine notice(Text text);

    RunningRoutine notice_;
};

/// Its node has a Trigger.
class ResetPos_Trigger : public Component {
public:
    bool IS_AutoResetPos = false;
    Ref<Node> Spwan_Pos;  ///< Optional.
    Ref<GameplayManager> GPM_Script;

    void onStart() override;

private:
    void receive(Node& visitor);
};

}  // namespace qv
