#include "vehicle/controls/player_controls.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/driving_keys.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr float stickCurve = 1.5f;   ///< Above 1, the middle of the stick's travel steers finely.
constexpr float firstBite = 0.5f;    ///< Share of full steering that a key gives at once, from `fullCareSpeed` up.
constexpr float fullCareSpeed = 90;  ///< Kilometres an hour.
constexpr float windRate = 1.5f;     ///< Full steerings a second.

float held(const drivingKeys::Keys& keys) {
    return std::ranges::any_of(keys, [](Key key) { return input().isDown(key); }) ? 1 : 0;
}

bool wasPressed(const drivingKeys::Keys& keys) {
    return std::ranges::any_of(keys, [](Key key) { return input().wasPressed(key); });
}

float stickSteer() {
    const float lean = input().axis(PadAxis::LeftX);
    return std::copysign(std::pow(std::abs(lean), stickCurve), lean);
}

void shiftGears(Gearbox& gearbox) {
    if (gearbox.automaticGear) return;
    if (wasPressed(drivingKeys::gearUp)) gearbox.shiftUp();
    if (wasPressed(drivingKeys::gearDown)) gearbox.shiftDown();
}

}  // namespace

PlayerControls::PlayerControls() {
    // Ahead of the physics, so that a key acts in the frame in which it goes down.
    world().on(Phase::Input).connect(*this, [this] {
        if (isLive()) work();
    });
}

void PlayerControls::onSleep() {
    takeKeys(false);
    if (driven_ && driven_->takesPlayerInput()) driven_->input = {};
    if (camera) camera->glance = 0;
}

void PlayerControls::takeKeys(bool take) {
    if (std::exchange(hasKeys_, take) != take) ui().setDriver(take ? this : nullptr);
}

void PlayerControls::work() {
    takeKeys(world().timeScale > 0);
    if (!hasKeys_) return;
    if (camera) camera->glance = held(drivingKeys::lookBack) ? 180 : 90 * input().axis(PadAxis::RightX);

    driven_ = fleet().activePlayerVehicle;
    if (!driven_ || !driven_->takesPlayerInput()) return;
    windSteering(driven_->speed());
    driven_->input = read();
    shiftGears(driven_->gearbox);
}

/// At speed, a tap is a small correction and only a held key a full turn. Letting go acts at once.
void PlayerControls::windSteering(float kmh) {
    const float keys = held(drivingKeys::right) - held(drivingKeys::left);
    const float wanted = keys == 0 && touch ? touch->arrows() : keys;
    if (wanted * keySteer_ <= 0) keySteer_ = wanted * glm::mix(1.f, firstBite, clamp01(kmh / fullCareSpeed));
    keySteer_ = moveToward(keySteer_, wanted, windRate * world().frameTime());
}

VehicleInput PlayerControls::read() const {
    const VehicleInput screen = touch ? touch->read() : VehicleInput{};
    return {.throttle = std::max({screen.throttle, held(drivingKeys::throttle), input().axis(PadAxis::RightTrigger)}),
            .brake = std::max({screen.brake, held(drivingKeys::brake), input().axis(PadAxis::LeftTrigger)}),
            .steer = keySteer_ != 0 ? keySteer_ : std::clamp(screen.steer + stickSteer(), -1.f, 1.f),
            .handbrake = std::max(screen.handbrake, held(drivingKeys::handbrake)),
            .boost = std::max(screen.boost, held(drivingKeys::nitro))};
}

}  // namespace qv
