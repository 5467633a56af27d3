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

constexpr float stickCurve = 1.5f;  ///< Above 1, the middle of the stick's travel steers finely.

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
    driven_->input = read();
    shiftGears(driven_->gearbox);
}

VehicleInput PlayerControls::read() const {
    const VehicleInput screen = touch ? touch->read() : VehicleInput{};
    const float keySteer = held(drivingKeys::right) - held(drivingKeys::left);
    return {.throttle = std::max({screen.throttle, held(drivingKeys::throttle), input().axis(PadAxis::RightTrigger)}),
            .brake = std::max({screen.brake, held(drivingKeys::brake), input().axis(PadAxis::LeftTrigger)}),
            .steer = keySteer != 0 ? keySteer : std::clamp(screen.steer + stickSteer(), -1.f, 1.f),
            .handbrake = std::max(screen.handbrake, held(drivingKeys::handbrake)),
            .boost = std::max(screen.boost, held(drivingKeys::nitro))};
}

}  // namespace qv
