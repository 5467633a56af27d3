// Tyres and rims. Their meshes are of a wheel of radius 1 that turns about X and shows its face toward +X, so that cars
// of any size share them.
#pragma once

#include "art/cars/car_shape.h"
#include "art/cars/fineness.h"

namespace qv {

/// From `Mid` on it is the same for all cars.
MeshPtr tyreMesh(const WheelLook& look, Fineness fineness);
/// From `Mid` on it is the same for all cars and rims.
MeshPtr rimMesh(const WheelLook& look, int rim, Fineness fineness);
/// Lies inside every tyre, to cast its shadow.
MeshPtr wheelShadowMesh();

/// The scale that gives those meshes the size of the car's wheels.
Vec3 wheelScale(const CarShape& shape);
/// The turn that shows a wheel's face outward, for the order of CarModel::wheels.
Quat wheelFacing(int wheel);

}  // namespace qv
