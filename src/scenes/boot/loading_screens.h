// The two screens with a loading bar.
#pragma once

#include "foundation/boot/first_scene_loading.h"

namespace qv {

FirstScene_Loading& buildBootScreen(Node& scene);
/// The one between any two later scenes.
void buildLoadingScreen(Node& scene);

}  // namespace qv
