// The two smooth shells of a car, before anything is cut from them: the body and the cabin that stands on it. Each is a
// blank, a box with rounded edges, bent to the car's profiles.
#pragma once

#include "art/cars/car_shape.h"
#include "art/cars/fineness.h"
#include "art/cars/skin.h"

namespace qv {

/// The right half of a box that is open below. It spans 0..`halfWidth`, 0..`height` and `back`..`front`.
struct Blank {
    float halfWidth = 0, height = 0, back = 0, front = 0;
    Vec3 rounding{0};
};

Skin bodyHull(const CarShape& shape, Fineness fineness);
Skin cabinHull(const CarShape& shape, Fineness fineness);

Blank cabinBlank(const CarShape& shape);
/// Where a point on or in the cabin's blank ends up.
Vec3 cabinPoint(const CarShape& shape, Vec3 onBlank);

}  // namespace qv
