// What stands in the garage sets. `foot` is the middle of a piece's underside, in the space of its bay.
#pragma once

#include "art/garage/bay.h"

namespace qv::sets {

void toolChest(Bay& bay, Vec3 foot, Vec2 size, Color color);
/// With a board of hand tools on the wall behind it.
void workbench(Bay& bay, Vec3 foot);
void tyreRack(Bay& bay, Vec3 foot);
void tyreStack(Bay& bay, Vec3 foot, int tyres);
void oilDrum(Bay& bay, Vec3 foot, Color color);
/// Full of cans and cartons.
void shelves(Bay& bay, Vec3 foot);
/// A wide wooden seat with a rug, cushions and a samovar.
void teaBench(Bay& bay, Vec3 foot);
void pottedPlant(Bay& bay, Vec3 foot, Color pot, float height);

}  // namespace qv::sets
