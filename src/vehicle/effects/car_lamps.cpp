/*
 * Reads the car's lamps late in each frame and shows or hides the matching nodes to suit.
 */
#include "vehicle/effects/car_lamps.h"

namespace qv {

void CarLamps::onCreate() {
    // The sizes are kept because onLateFrame overwrites them; scaling the current size would
    // compound from frame to frame.
    for (Glow* glow : head->allBelow<Glow>()) headHalos_.push_back({glow, glow->size});
}

void CarLamps::onLateFrame() {
    const Lamps lamps = car_.lamps();
    head->setShown(lamps.small);
    // A 0.4 metre halo becomes 0.6 on high beam.
    const float beam = lamps.highBeam ? 1.5f : lamps.lowBeam ? 1 : 0.5f;
    for (const Halo& halo : headHalos_) halo.glow->size = halo.size * beam;
    brake->setShown(lamps.brake);
    reverse->setShown(lamps.reverse);
    fog->setShown(lamps.frontFog);
    leftIndicator->setShown(lamps.leftIndicator);
    rightIndicator->setShown(lamps.rightIndicator);

    strobes->IsActiveLights = car_.features.usePoliceSiren && lamps.small;
    strobes->node().setShown(strobes->IsActiveLights);
}

}  // namespace qv
