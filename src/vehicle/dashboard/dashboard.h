// Shows the state of one car: speed, revs, gear, nitro, lamps, the engine's switch, and whether it needs repair. The
// instruments are read only when the interface is laid out, so they cost nothing in a run that is not drawn.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "vehicle/dashboard/dashboard_hub.h"
#include "vehicle/vehicle_settings.h"

namespace qv {

class Vehicle;

class Dashboard : public Widget {
public:
    static constexpr float dialSweep = 270;  ///< Degrees, with the middle of the scale straight up.
    static constexpr float dialTop = 320;    ///< The speed at the end of the scale.

    Ref<Vehicle> vehicle;
    Ref<DashboardHub> hub;

    Ref<Rect> needle;
    Ref<Image> revs, nitro;  ///< Radial fills.
    Ref<Label> speed, unit, gear;
    /// Icons that take their own colour while they are on.
    Ref<Label> headLights, fogLights, leftIndicator, rightIndicator, hazard, lowFuel;
    Icon smallLightsIcon, lowBeamIcon, highBeamIcon;
    Ref<Label> engineIcon, engineCaption;
    Text engineOnText, engineOffText;
    Ref<Node> repairButton;

    void onWake() override { onFrame(); }
    void onFrame() override;
    void arrange() override;

private:
    void showDial(const Vehicle& car);
    void showLamps(const Vehicle& car);
};

}  // namespace qv
