#include "scenes/showcases.h"

#include "engine/core/world.h"
#include "scenes/kit/gallery.h"

namespace qv {

void defineShowcaseScenes() {
    world().defineScene("WidgetGallery", buildWidgetGallery);
}

}  // namespace qv
