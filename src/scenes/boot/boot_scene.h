// The first scene: the boot screen, and the objects that last the whole run.
#pragma once

#include "engine/core/scene_build.h"

namespace qv {

SceneBuild buildBootScene(Node& scene);

}  // namespace qv
