// The level manager during a parking level: the clock, collisions, the wait in the bay and the finish.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/parking/parking_layout.h"
#include "driving/parking/parking_ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/race_texts.h"
#include "foundation/texts.h"
#include "vehicle/vehicle.h"

namespace qv {

void GPlayLevel_Manager::runParkingClock() {
    constexpr float overtime = 1;  // Seconds.
    if (!isParkingOn()) return;
    // The test uses the time from the previous frame. With a bronze time of 60 seconds the drive
    // goes on until the clock has passed 61, and that last value goes to the results.
    if (_ParkTimer > Parking_LvlBronzeTime + overtime) {
        ParkTimer_Txt->setText(texts::timeIsUp);
        logInfo("Failed! : Parking Level Time Up!!!");
        return Parking_RaceFinished();
    }
    _ParkTimer = static_cast<float>((world().time() - _ParkStartTime).count());
    ParkTimer_Txt->setText(TimerShowToST(_ParkTimer));
    // The distance is measured from the arrow, which was spawned under the car, to the middle of
    // the bay, while the arrow itself points at ParkArea. Metres are cut and not rounded, so 7.9
    // shows as 7.
    const float distance = glm::distance(Parking_GPSArrow->worldPosition(), CurrentParkingSetup->ParkPosition);
    ParkDistance_Txt->setText(texts::metres + shape(std::to_string(static_cast<int>(distance))));
    Parking_GPSArrow->lookAt(CurrentParkingSetup->ParkArea);
}

void GPlayLevel_Manager::Parking_CollisionCheck() {
    ParkingUIM_Script->Park_CurrentCollision = Parking_CurrentCarCollision;
    ParkingUIM_Script->Park_MaxCollision = CurrentParkingLevel.Collisions;
    ParkCollision_Txt->setText(ParkingUIM_Script->collisionsText());
    // The permitted number is still allowed: with a limit of 3, the fourth collision ends the
    // level. The counts are passed on before this, so the results screen already has the last one.
    if (Parking_CurrentCarCollision > CurrentParkingLevel.Collisions) Parking_RaceFinished();
}

void GPlayLevel_Manager::Parking_TriggerCheck() {
    if (!isParkingOn()) return;
    const auto& sensors = CurrentParkingSetup->AllParkTriggers;
    const auto lit = std::ranges::count_if(sensors, [](const auto& sensor) { return sensor->EnterTrigger; });
    // The whole set has to be lit; with three of four sensors the wait is dropped, and its
    // progress is lost.
    if (lit < std::ssize(sensors)) {
        logInfo("Trigger Missed! : ");
        return cancelParkingWait();
    }
    logInfo("All Trigger True! : {}", lit);
    // A further check with all sensors lit must not start the wait over, so a running one is left
    // alone.
    if (!ParkingWaitCoroutine.isRunning()) ParkingWaitCoroutine = run(Parking_WaitPanel());
}

// Adds up frame times until ParkMaxtWaitTimer is reached. The bar is drawn before each suspension,
// so the full bar is on screen for a frame before the level ends. Leaving the bay stops the
// routine through cancelParkingWait.
Routine GPlayLevel_Manager::Parking_WaitPanel() {
    ParkDelayScreen->show();
    for (currentParkWaitTimer = 0; currentParkWaitTimer < ParkMaxtWaitTimer;) {
        currentParkWaitTimer += world().frameTime();
        ParkDelay_FillAmount->setFill(currentParkWaitTimer / ParkMaxtWaitTimer);
        co_await nextFrame();
    }
    Parking_RaceFinished();
}

// Also called when no wait is running, for instance while the car is only partly in the bay or
// when time runs out.
void GPlayLevel_Manager::cancelParkingWait() {
    ParkingWaitCoroutine.stop();
    currentParkWaitTimer = 0;
    ParkDelay_FillAmount->setFill(0);
    ParkDelayScreen->hide();
}

// Three endings meet here: time running out, one collision too many, and a completed wait. No
// outcome is passed along; the results screen gets the time and the level, and has had the
// collision counts from Parking_CollisionCheck. The first line keeps a second ending from doing
// this twice.
void GPlayLevel_Manager::Parking_RaceFinished() {
    if (!isParkingOn()) return;
    logInfo("Parking_Finished");
    _IsParkStarted = false;
    _IsParkFinished = true;
    cancelParkingWait();
    Parking_GPSArrow->hide();

    Vehicle& car = *GPlay_Script->PlayerCar->get<Vehicle>();
    car.canControl = false;
    car.body().freeze({.x = true, .z = true});
    GPlay_Script->endDrive();
    GPlay_Script->GPlayAnim_Script->ParkingStateMenu_Close();
    ParkingUIM_Script->ParkingFinalUI_Active(_ParkTimer, CurrentParkingLevel);
}

}  // namespace qv
