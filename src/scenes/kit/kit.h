// The whole kit of widgets, from which every screen is built.
#pragma once

#include "scenes/kit/buttons.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/placing.h"
