/*
 * Carries out a reset in one of two ways: a level reloads the driving scene, while free drive runs
 * a timed routine that moves the car under a black screen. The button and other callers meet in
 * ResetPosition_Action, which stores the target before it starts the routine that reads it.
 */
#include "driving/fuel/position_reset.h"

#include "driving/hub/gplay_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/levels/hand_off.h"
#include "foundation/texts.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

bool isFreeDrive() {
    return handedOverMode() == GameMode::FreeDrive;
}

void offer(Button& button, bool isOffered) {
    button.setUsable(isOffered);
    button.node().get<Group>()->setAlpha(isOffered ? 1 : 0.4f);
}

// Keeps only the turn about the vertical axis, so a tilted reset point still stands the car level.
Pose upright(const Node& point) {
    return {point.worldPosition(), fromEuler({0, toEuler(point.worldRotation()).y, 0})};
}

}  // namespace

// Outside free drive the button only shows a toast, so the level restart below is reached by
// direct calls, such as that of a reset zone.
void PositionReset::ResetPositionBtn() {
    playSfx(sfx::selectItemClick);
    isFreeDrive() ? ResetPosition_Action() : hub_.notify(texts::resetDisabled);
}

void PositionReset::ResetPosition_Action() {
    if (GPlay_Manager::isLevel()) {
        hub_.silenceDrive();
        return Scene_Loading::LoadSceneStatic(sceneNames::driving);
    }
    if (!isFreeDrive()) return hub_.notify(texts::resetDisabled);
    // Without a car or a recorded reset point nothing happens, and a routine already running goes
    // on.
    if (!hub_.PlayerCar || !hub_.PlayerCarDB().ResetPos_Location) return;
    LastSpawnPosition = hub_.PlayerCarDB().ResetPos_Location;
    running_.stop();  // A zone may ask while the button still rests.
    running_ = hub_.run(ResetPosition_Delay());
}

Routine PositionReset::ResetPosition_Delay() {
    Group& black = *RP_BlackScreenGroup;
    // A routine that was cut short may have left a fade under way, whose ending would hide the
    // screen in the middle of this one.
    tween(black).stop();
    black.setAlpha(0);
    offer(*ResetPosition_btn, false);
    co_await wait(0.05s);

    black.node().show();
    tween(black).fade(1, 0.2s).ease(Ease::InOutQuad);
    // Longer than the 0.2 s fade, so the car moves only once the screen is fully black.
    co_await wait(0.4s);

    hub_.CarController().placeAt(upright(*LastSpawnPosition));
    co_await wait(0.8s);

    tween(black).fade(0, 0.25s).ease(Ease::InOutQuad).onDone([&black] { black.node().hide(); });
    // The button comes back 0.05 + 0.4 + 0.8 + 5 = 6.25 s after the start; a new reset in between
    // starts the count again.
    co_await wait(5s);
    offer(*ResetPosition_btn, true);
}

}  // namespace qv
