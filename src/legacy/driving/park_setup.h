// The older drive's parking layouts as the rules see them: where the car starts, the bay with its four sensors, and the
// counter of the car's collisions.
#pragma once

#include <array>
#include <functional>

#include "driving/parking/parking_layout.h"
#include "engine/core/node.h"
#include "engine/physics/body.h"
#include "vehicle/parking_driver.h"

namespace qv {

class Gameplay_LevelManager;
class Park_Setup;

class Park_Trigger : public ParkTrigger {
public:
    Ref<Park_Setup> ParkSetup_Script;

private:
    void tellLevel() override;
};

/// One for each parking level, on a node that is shown only while its level is driven.
class Park_Setup : public Component {
public:
    static constexpr int cups = 3;

    Ref<Gameplay_LevelManager> GPLvlManager;
    Pose PlayerSpawn_Position;
    Vec3 PlayerPark_Position{0};           ///< What the guide arrow points at, above the middle of the bay.
    std::array<int, cups> ParkingTimes{};  ///< Seconds: gold, silver, bronze. 0 for gold means no clock.
    std::vector<Ref<Park_Trigger>> Parking_Triggers;
    std::vector<ParkingLeg> route;  ///< One way into the bay, once it is built.
    /// Lays out the place and fills in the fields above. Empty once it has run.
    std::function<void(Park_Setup&)> buildPlace;

    /// Builds the place if it has not been, and shows it.
    void activate();
    void deactivate();
    /// Every sensor forgets what it saw: a car that is destroyed leaves them without a word.
    void clearTriggers();
    int triggeredCount() const;

private:
    void onStart() override;
};

/// Counts the collisions of the car on whose node it is. The road and its kerbs are no collision.
class Car_Collision : public Component {
public:
    static constexpr Seconds cooldown{1.8};  ///< After a counted collision, in which others are not counted.

    explicit Car_Collision(Gameplay_LevelManager& level);

    Ref<Gameplay_LevelManager> GPlevelManager;
    bool CanCollision = false;  ///< True while the cooldown of a counted collision runs.

private:
    Routine Collision_Delay();
};

}  // namespace qv
