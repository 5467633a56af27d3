// The painting of the atlas, by topic.
#pragma once

#include "art/town/atlas.h"

namespace qv::town {

void paintFacades(Pixmap& atlas);
void paintShops(Pixmap& atlas);
void paintOldTown(Pixmap& atlas);
void paintSigns(Pixmap& atlas);

}  // namespace qv::town
