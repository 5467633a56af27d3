#include "vehicle/effects/car_lamps.h"

namespace qv {

void CarLamps::onLateFrame() {
    const Lamps lamps = car_.lamps();
    head->setShown(lamps.lowBeam || lamps.highBeam);
    brake->setShown(lamps.brake);
    reverse->setShown(lamps.reverse);
    fog->setShown(lamps.frontFog);
    leftIndicator->setShown(lamps.leftIndicator);
    rightIndicator->setShown(lamps.rightIndicator);

    strobes->IsActiveLights = car_.features.usePoliceSiren && lamps.small;
    strobes->node().setShown(strobes->IsActiveLights);
}

}  // namespace qv
