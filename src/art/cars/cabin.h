// The glazed part of a car: its windows, pillars and mirrors, and the seats and driver that show through the glass.
#pragma once

#include "art/cars/panels.h"

namespace qv {

/// Draws the cabin, and hollows the body under it. Returns what is left of the cabin's shell without its windows.
Skin drawCabin(const CarShape& shape, Skin& body, Panels& panels);

/// The middle of the driver's head.
Vec3 driverHead(const CarShape& shape);

/// A seated figure with its head's middle at the origin.
struct DriverMeshes {
    MeshPtr clothes, rest;
};
const DriverMeshes& driverMeshes();

}  // namespace qv
