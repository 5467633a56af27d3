// Draws a car's markings, its lamps, grilles, bumpers and seams, on its body.
#pragma once

#include "art/cars/panels.h"

namespace qv {

/// Sunken markings are cut from `body`. Those seen from the top also run over `roof`.
void drawMarkings(const CarShape& shape, Skin& body, const Skin& roof, Panels& panels);

/// One lamp of the car's right half.
struct Lens {
    Finish finish;
    Skin skin;  ///< Just over the marking.
};

/// The lenses of all lamps, for lighting them up.
std::vector<Lens> lensesOf(const CarShape& shape, const Skin& body);

/// How far a marking at that place on the front or the rear stands out.
float reliefAt(const CarShape& shape, CarView view, Vec2 place);

}  // namespace qv
