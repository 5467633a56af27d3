// The older garage, which only `--legacy` leads to.
#pragma once

#include "engine/core/scene_build.h"

namespace qv {

SceneBuild buildLegacyGarageScene(Node& scene);

}  // namespace qv
