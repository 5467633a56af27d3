// The light and sky of the outdoor scenes.
#pragma once

#include "engine/render/environment.h"

namespace qv {

enum class Weather { Afternoon, Morning, Dusk, DesertHeat, DesertSunset, Alpine, Misty, Winter };

Atmosphere atmosphereOf(Weather weather);

}  // namespace qv
