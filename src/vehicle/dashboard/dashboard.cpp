/*
 * Reads the car afresh on each pass and keeps no state of its own. The repair button is decided in
 * onFrame, so it does not wait for a layout as the instruments in arrange do. Without a car the
 * button is hidden, while the instruments keep what they last showed.
 */
#include "vehicle/dashboard/dashboard.h"

#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr float milesPerKilometre = 0.621371f;
constexpr float reserve = 0.15f;  ///< Share of the tank.
constexpr Color unlit{1, 1, 1, 0.8f};
constexpr Color green = rgb(0x5bf08a), blue = rgb(0x58a8ff), amber = rgb(0xffb52e), red = rgb(0xff5a52);

// Neutral is tested first, so it wins over the direction. Gears count from 0, so gear 0 reads "1".
std::string nameOfGear(const Gearbox& gearbox) {
    return gearbox.NGear ? "N" : gearbox.direction < 0 ? "R" : std::to_string(gearbox.gear + 1);
}

void light(Label& lamp, bool on, Color color) {
    lamp.setColor(on ? color : unlit);
}

}  // namespace

void Dashboard::onFrame() {
    const bool damaged = vehicle && vehicle->damage.useDamage && !vehicle->damage.isRepaired();
    repairButton->setShown(damaged && !(hub && hub->isNetworkPlay()));
}

void Dashboard::arrange() {
    if (!vehicle) return;
    showDial(*vehicle);
    showLamps(*vehicle);
}

void Dashboard::showDial(const Vehicle& car) {
    const bool inMiles = vehicleSettings().speedUnit == SpeedUnit::MilesPerHour;
    const float shown = car.speed() * (inMiles ? milesPerKilometre : 1);
    // The scale is in the unit shown. 0 gives 135 degrees, 160 gives 0, and 320 or more gives
    // -135; the number below is not clamped.
    needle->setAngle(dialSweep * (0.5f - clamp01(shown / dialTop)));
    speed->setText(std::to_string(std::lround(shown)));
    unit->setText(inMiles ? "mph" : "km/h");
    // Full revs fill 270 / 360, three quarters of the circle.
    revs->setFill(clamp01(car.engine.revs()) * dialSweep / 360);
    gear->setText(nameOfGear(car.gearbox));
    nitro->setFill(car.engine.nitro());
}

void Dashboard::showLamps(const Vehicle& car) {
    const Lamps lamps = car.lamps();
    // The low-beam icon also stands, unlit, when all is off.
    headLights->setIcon(lamps.highBeam ? highBeamIcon : lamps.small && !lamps.lowBeam ? smallLightsIcon : lowBeamIcon);
    light(*headLights, car.lights.anyOn(), lamps.highBeam ? blue : green);
    light(*fogLights, lamps.frontFog, lamps.rearFog ? amber : green);
    light(*leftIndicator, lamps.leftIndicator, green);
    light(*rightIndicator, lamps.rightIndicator, green);
    light(*hazard, car.lights.indicatorsOn == Indicators::All, red);
    lowFuel->setColor(withAlpha(amber, car.engine.fuelTank < reserve * car.engine.fuelTankCapacity ? 1 : 0));

    engineIcon->setColor(car.engine.engineRunning ? green : red);
    engineCaption->setText(car.engine.engineRunning ? engineOnText : engineOffText);
}

}  // namespace qv
