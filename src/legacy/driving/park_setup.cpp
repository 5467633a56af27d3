/*
 * Keeps the state of a parking layout's sensors and counts the car's collisions. A sensor reports
 * to the level manager, which asks the layout how many are triggered. A contact starts
 * Collision_Delay, which counts it, has the limit checked and shuts out further contacts for the
 * cooldown.
 */
#include "legacy/driving/park_setup.h"

#include "engine/core/log.h"
#include "foundation/levels/hand_off.h"
#include "legacy/driving/gameplay_level_manager.h"

namespace qv {

void Park_Trigger::tellLevel() {
    if (ParkSetup_Script && ParkSetup_Script->GPLvlManager) ParkSetup_Script->GPLvlManager->ParkingTriggerCheck();
}

void Park_Setup::activate() {
    // The builder is taken out before it is called, so restarting the level shows the same place
    // again without building it twice.
    if (buildPlace) std::exchange(buildPlace, {})(*this);
    node().show();
}

void Park_Setup::deactivate() {
    node().hide();
    clearTriggers();
}

void Park_Setup::clearTriggers() {
    for (const Ref<Park_Trigger>& sensor : Parking_Triggers)
        if (sensor) sensor->EnterTrigger = false;
}

int Park_Setup::triggeredCount() const {
    return static_cast<int>(
        std::ranges::count_if(Parking_Triggers, [](const auto& sensor) { return sensor && sensor->EnterTrigger; }));
}

void Park_Setup::onStart() {
    clearTriggers();
}

Car_Collision::Car_Collision(Gameplay_LevelManager& level) : GPlevelManager(level) {
    node().get<Body>()->contactBegan.connect(*this, [this](const Contact& contact) {
        if (contact.layer == layer::ground || CanCollision) return;
        // What the car touches once the level has ended changes nothing.
        if (handedOverMode() != GameMode::Parking || !GPlevelManager || GPlevelManager->isParkingOver) return;
        run(Collision_Delay());
    });
}

Routine Car_Collision::Collision_Delay() {
    logInfo("Collision");
    // Raised before the first wait, so contacts that follow closely are not counted as well.
    CanCollision = true;
    ++GPlevelManager->ParkCollision_Count;
    GPlevelManager->ParkingCollisionCheck();
    co_await nextFrame();
    co_await wait(cooldown);
    CanCollision = false;
}

}  // namespace qv
