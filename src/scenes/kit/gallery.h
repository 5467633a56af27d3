// One page with every widget of the kit at work: to look at after a change to the kit, and to copy from.
#pragma once

#include "engine/core/scene_build.h"

namespace qv {

SceneBuild buildWidgetGallery(Node& scene);

}  // namespace qv
