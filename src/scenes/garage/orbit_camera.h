// The garage's camera, which orbits the car on its stand and which a drag on the menu layer turns.
#pragma once

#include "foundation/camera/camera_controller.h"

namespace qv {

/// Where the camera looks: the middle of the car on its stand.
constexpr Vec3 garageOrbitCentre{0, 0.75f, 0};

/// A camera "camera" in `scene`, whose drag area "orbit" lies in `menuLayer`, resting at its default setup.
Camera_Controller& buildOrbitCamera(Node& scene, Node& menuLayer);

}  // namespace qv
