// The driving scene, in all its modes.
#pragma once

#include "engine/core/scene_build.h"

namespace qv {

/// Of all circuits, parking layouts and the city, it builds only the place that the hand-off keys name.
SceneBuild buildDrivingScene(Node& scene);

}  // namespace qv
