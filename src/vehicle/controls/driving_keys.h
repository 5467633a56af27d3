// The keys and gamepad buttons of a drive. README.md lists them for players.
#pragma once

#include <vector>

#include "engine/input/key.h"

namespace qv::drivingKeys {

using Keys = std::vector<Key>;

// These work the car itself, whichever controls are on the screen.
inline const Keys throttle{Key::Up, Key::W}, brake{Key::Down, Key::S};
inline const Keys left{Key::Left, Key::A}, right{Key::Right, Key::D};
inline const Keys handbrake{Key::Space, Key::PadA}, nitro{Key::Shift, Key::N, Key::PadX};
inline const Keys gearUp{Key::E, Key::PadRightShoulder}, gearDown{Key::Q, Key::PadLeftShoulder};
inline const Keys lookBack{Key::B};

// These press a button on the screen, and so work whenever a tap on it would.
inline const Keys pause{Key::Escape, Key::P, Key::PadStart}, reset{Key::R, Key::PadBack};
inline const Keys camera{Key::C, Key::PadY}, mirror{Key::M};
inline const Keys engine{Key::I, Key::PadDown}, horn{Key::H, Key::PadB};
inline const Keys headLights{Key::L, Key::PadUp}, fogLights{Key::K};
inline const Keys leftIndicator{Key::Z, Key::PadLeft}, rightIndicator{Key::X, Key::PadRight}, hazard{Key::V};
inline const Keys fuel{Key::F}, repair{Key::T}, drift{Key::G};
inline const Keys music{Key::Digit1}, siren{Key::Digit2}, pneumatic{Key::Digit3};
inline const Keys dance{Key::Digit4}, crabWalk{Key::Digit5}, smoke{Key::Digit6};

}  // namespace qv::drivingKeys
