// The first scene: the boot screen, and the objects that last the whole run.
#pragma once

#include "engine/core/scene_build.h"

namespace qv {

SceneBuild buildBootScene(Node& scene);
/// The same objects, but the boot leads to the older garage and leaves the coin keys alone.
SceneBuild buildLegacyBootScene(Node& scene);

}  // namespace qv
