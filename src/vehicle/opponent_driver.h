// Races the Vehicle on its node along a route, with the same controls that a player has. It brakes for bends, passes
// slower cars and backs out when it is stuck. While it is enabled the player's controls leave the car alone, so on the
// player's car it is an autopilot. It does not start the engine, and on an open route it stops at the end.
#pragma once

#include <memory>

#include "vehicle/racing_line.h"
#include "vehicle/road_ahead.h"
#include "vehicle/vehicle.h"

namespace qv {

class OpponentDriver : public Component {
public:
    static constexpr float usualSkill = 0.5f;

    /// `skill` is 0..1. Below 1, each driver's pace varies a little, by a draw from `rng()`.
    explicit OpponentDriver(std::shared_ptr<const Route> route, float skill = usualSkill);

    /// Metres along the route since it took the wheel, over all laps.
    float progress() const { return progress_; }
    /// How often it has had to back out, and how often it gave up and was put back on the route.
    int timesStuck() const { return timesStuck_; }
    int timesRescued() const { return timesRescued_; }

    void onWake() override;
    void onSleep() override;
    void onPhysicsStep() override;

private:
    void planSpeeds();
    void followProgress();
    void chooseLane();
    /// The way that it means to go, that many seconds ahead.
    RacingLine::Point wayAhead(float seconds) const;
    float headingError(Vec3 direction) const;
    void drive();
    void workPedals(float wantedSpeed);
    bool shouldBeMoving() const;
    void watchProgress();
    void backOut();

    Vehicle& car_;
    std::shared_ptr<const Route> route_;
    float skill_;
    RacingLine line_, lane_;
    float plannedBraking_ = 0;  ///< The car's braking power when the speeds were planned; upgrades change it.

    Route::Place place_;
    Vec3 lastPosition_{0};
    float progress_ = 0;
    int steps_ = 0;

    RoadAhead road_;
    float impatience_ = 0;  ///< 0..1; it grows while another car holds this one up.
    float offset_ = 0;      ///< Where across the road it aims now.
    float offLine_ = 0;     ///< 0 on the racing line, to 1 when it holds a lane beside another car.

    float milestone_ = 0;  ///< The furthest progress that has been noticed.
    // Seconds.
    float sinceMilestone_ = 0, standing_ = 0, backing_ = 0;
    int timesStuck_ = 0, timesRescued_ = 0;
};

}  // namespace qv
