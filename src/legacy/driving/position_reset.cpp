/*
 * Resets the player's car with two routines that run side by side on the hub: one moves the car
 * while the screen is black, the other locks the button for five seconds. The button's handler
 * checks the game mode, while ResetCarPosition does not, so a direct call works in any mode. A new
 * reset stops both earlier routines before it starts its own.
 */
#include "legacy/driving/position_reset.h"

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/levels/hand_off.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/upkeep.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr Seconds fadeTime = 0.3s;
constexpr float lockedAlpha = 0.3f;
constexpr Seconds lockTime = 5s;

/// Level, with the car's nose where it pointed; a car that points straight up or down keeps the reset point's.
Quat levelHeading(const Node& car, const Pose& point) {
    // Dropping the height leaves the heading: (0.6, 0.8, 0) becomes (0.6, 0, 0), then (1, 0, 0).
    // Below a length of 0.1 there is too little left to normalise.
    const Vec3 ahead = car.forward() * Vec3(1, 0, 1);
    if (glm::length(ahead) < 0.1f) return fromEuler({0, toEuler(point.rotation).y, 0});
    return facing(glm::normalize(ahead));
}

void fadeBlack(Group& black, bool toBlack) {
    if (toBlack) {
        black.node().show();
        tween(black).fade(1, fadeTime);
    } else {
        tween(black).fade(0, fadeTime).onDone([&black] { black.node().hide(); });
    }
}

}  // namespace

void LegacyPositionReset::ResetPosition_Btn() {
    playSfx(sfx::selectItemClick);
    if (handedOverMode() == GameMode::FreeDrive) return ResetCarPosition();
    upkeep::refuse(hub_, texts::legacy::drive::resetOnlyInFreeDrive);
}

void LegacyPositionReset::ResetCarPosition() {
    const CarDB_Input* car = hub_.playerCarDb();
    if (!car || !car->ResetPos_Location) return;
    hub_.LastSpawnCarPostion = car->ResetPos_Location->worldPose();
    fadeBlack(*BlackScreenDelayAnim, true);
    resetRoutine_.stop();
    resetRoutine_ = hub_.run(teleportToResetPoint());
    resetLock_.stop();
    resetLock_ = hub_.run(lockResetButton());
}

Routine LegacyPositionReset::teleportToResetPoint() {
    co_await wait(0.15s);
    // The vehicle is looked up again after each wait, since it may be gone by then.
    if (Vehicle* car = hub_.playerVehicle()) {
        const Quat heading = levelHeading(car->node(), hub_.LastSpawnCarPostion);
        car->node().hide();
        car->body().freeze({.x = true, .z = true});
        car->placeAt({hub_.LastSpawnCarPostion.position, heading});
    }
    co_await nextFrame();
    Group& black = *BlackScreenDelayAnim;
    // The car may be shown at its new place only once the screen is fully black, or the jump would
    // be seen.
    co_await waitUntil([&black] { return black.alpha() >= 1; });

    if (hub_.playerVehicle()) hub_.CurrentPlayerCar->show();
    co_await wait(0.5s);
    if (Vehicle* car = hub_.playerVehicle()) car->body().release();
    fadeBlack(black, false);
}

Routine LegacyPositionReset::lockResetButton() {
    Group& group = *ResetPositionBtn->get<Group>();
    Button& button = *ResetPositionBtn->findBelow<Button>();
    group.setAlpha(lockedAlpha);
    button.setUsable(false);
    co_await wait(lockTime);
    group.setAlpha(1);
    button.setUsable(true);
}

}  // namespace qv
