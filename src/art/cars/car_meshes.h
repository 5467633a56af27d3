// The meshes of each car model. They are made when first asked for, and shared from then on.
#pragma once

#include "art/cars/car_shape.h"
#include "art/cars/fineness.h"
#include "art/cars/spoilers.h"

namespace qv {

/// One level of detail. A coarse level has fewer materials, and leaves the others' meshes null.
struct BodyMeshes {
    MeshPtr paint, matt, gloss, chrome, glass, headlamps, tailLamps;
};

/// The lamps of one kind on the car's right half.
struct LampMeshes {
    MeshPtr right, left, both;  ///< Null if the car has none.
    std::vector<Pose> halos;    ///< Each faces the way that its lamp shines.
};

/// What is the same at every level of detail.
struct CarFittings {
    std::vector<SpoilerMeshes> spoilers;
    std::map<Finish, LampMeshes> lamps;
    std::vector<Vec3> exhausts;  ///< The mouths.
    std::array<Pose, 2> plates;  ///< Rear, front.
    MeshPtr shadow;
};

const BodyMeshes& bodyMeshes(std::string_view carId, Fineness fineness);
const CarFittings& carFittings(std::string_view carId);

}  // namespace qv
