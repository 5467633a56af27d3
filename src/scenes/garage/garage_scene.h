// The garage scene.
#pragma once

#include "engine/core/scene_build.h"

namespace qv {

SceneBuild buildGarageScene(Node& scene);

}  // namespace qv
