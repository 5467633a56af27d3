// A fuel station's forecourt. In free drive it opens the station's menu for a player who switches the engine off in it.
#pragma once

#include "engine/core/node.h"

namespace qv {

class GPlay_Manager;
class Vehicle;

/// Its node has a Trigger.
class FuelStation_Trigger : public Component {
public:
    Ref<GPlay_Manager> GPM_Script;
    Ref<Node> GasSation_Icon;   ///< Turns toward the car.
    float lookAtDistance = 30;  ///< Metres.
    bool IsFuelStationTriggerEnable = false;

    void onStart() override;
    void onLateFrame() override;

private:
    void arrive();
    void watchEngine();
    void leave();
    void openMenu();
    Routine remindToSwitchOff();

    Ref<Vehicle> _playerCarController;  ///< While it is on the forecourt.
    RunningRoutine _engineCheckCoroutine;
    bool _isPlayerInTrigger = false, _wasEngineRunning = false;
};

}  // namespace qv
