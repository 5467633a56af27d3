// Scenes for looking at the car models themselves, best in a window of 4 by 3.
#pragma once

#include "engine/core/scene_build.h"

namespace qv {

/// Every car, from the front and from the rear.
SceneBuild buildCarSheet(Node& scene);
/// One car with each rim, spoiler, light and plate in turn, in other paints, and at last as a wreck.
SceneBuild buildCarPartSheet(Node& scene);

}  // namespace qv
