// A parking level's place as the rules see it: where the car starts, and the bay with its sensors.
#pragma once

#include "engine/core/node.h"
#include "vehicle/parking_driver.h"

namespace qv {

class GPlayLevel_Manager;
class GPlay_ParkingSetup;

/// The tag of what the car carries for the bay's sensors to notice. Nothing else counts.
inline constexpr auto carSensorTag = "Park_Trigger";

/// Beside the Trigger of one of a bay's sensors, in either drive: it knows whether the car's sensor is inside, and
/// has the level look again each time that changes.
class ParkTrigger : public Component {
public:
    bool EnterTrigger = false;  ///< A sensor of the car is inside.

protected:
    virtual void tellLevel() = 0;

private:
    void onCreate() override;
    void notice(const Node& visitor, bool isInside);
};

class GPlay_ParkTrigger : public ParkTrigger {
public:
    Ref<GPlay_ParkingSetup> ParkingSetup_Script;

private:
    void tellLevel() override;
};

/// Every parking level has one, on a hidden node. Only the one that is about to be driven is built.
class GPlay_ParkingSetup : public Component {
public:
    Ref<GPlayLevel_Manager> GPlayLevelM_Script;
    Pose StartPosition;
    Vec3 ParkPosition{0};  ///< The middle of the bay.
    Vec3 ParkArea{0};      ///< What the guide arrow points at.
    std::vector<Ref<GPlay_ParkTrigger>> AllParkTriggers;
    std::vector<ParkingLeg> route;  ///< One way into the bay.
};

}  // namespace qv
