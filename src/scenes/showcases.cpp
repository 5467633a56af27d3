/*
 * Ties three scene names to the functions that build them; the builders are handed over here, not
 * called.
 */
#include "scenes/showcases.h"

#include "art/cars/car_sheet.h"
#include "engine/core/world.h"
#include "scenes/kit/gallery.h"

namespace qv {

void defineShowcaseScenes() {
    world().defineScene("WidgetGallery", buildWidgetGallery);
    world().defineScene("CarSheet", buildCarSheet);
    world().defineScene("CarPartSheet", buildCarPartSheet);
}

}  // namespace qv
