// The soft dark patch under a car, which sets it on the ground even where the sun casts no shadows.
#pragma once

#include "engine/render/model.h"

namespace qv {

/// Adds it as a child of `car`, to fit a body with those bounds. All such patches are drawn in one call.
Node& addGroundShadow(Node& car, const Bounds& body);

}  // namespace qv
