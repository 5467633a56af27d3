// Parks the Vehicle on its node along a given way, forward and back, with the same controls that a player has. While it
// is enabled the player's controls leave the car alone.
#pragma once

#include "engine/core/component.h"
#include "vehicle/route.h"

namespace qv {

class Vehicle;

/// A stretch that is driven without stopping.
struct ParkingLeg {
    /// Metres behind a car's middle of the point that follows the path: about its rear axle.
    static constexpr float pivot = 1.4f;

    Route path;  ///< In the order it is driven.
    bool reverse = false;
};

class ParkingDriver : public Component {
public:
    explicit ParkingDriver(std::vector<ParkingLeg> legs);

    /// From then on it holds the handbrake.
    bool hasArrived() const { return leg_ == legs_.size(); }

    void onWake() override;
    void onSleep() override;
    void onPhysicsStep() override;

private:
    void steer(const ParkingLeg& leg, Vec3 pivot);
    void workPedals(const ParkingLeg& leg);

    Vehicle& car_;
    std::vector<ParkingLeg> legs_;
    std::size_t leg_ = 0;
    float along_ = 0;  ///< Metres along that leg.
};

}  // namespace qv
