#include "scenes/showcases.h"

#include "engine/core/world.h"

namespace qv {

void defineShowcaseScenes() {}

}  // namespace qv
