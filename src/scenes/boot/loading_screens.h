// The two screens with a loading bar.
#pragma once

#include "engine/core/node.h"

namespace qv {

void buildBootScreen(Node& scene);
/// The one between any two later scenes.
void buildLoadingScreen(Node& scene);

}  // namespace qv
