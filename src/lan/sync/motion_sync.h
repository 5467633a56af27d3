// How a car moves, on every machine. Its owner sends samples in a cycle, the host puts them in four lists, and every
// other machine drives its copy of the car from those.
#pragma once

#include "engine/net/net_members.h"
#include "lan/sync/vehicle_samples.h"

namespace qv {

class Vehicle;

class MotionSync {
public:
    MotionSync(NetObject& object, Vehicle& car);

    ReplicatedList<VehicleTransform> m_Transform;
    ReplicatedList<VehicleInputSample> m_Inputs;
    ReplicatedList<VehicleConfigurations> m_Configurations;
    ReplicatedList<VehicleLights> m_Lights;

    Command<VehicleInputSample> CmdVehicleInputs;
    Command<VehicleTransform> CmdVehicleTransform;
    Command<VehicleLights> CmdVehicleLights;
    Command<VehicleConfigurations> CmdVehicleConfigurations;

    /// For the owner, and without end. While its game is paused, the others see the car stand.
    Routine sendSamples();
    /// For everybody else, in each physics step.
    void followSamples();

private:
    Vehicle& carController;
};

}  // namespace qv
