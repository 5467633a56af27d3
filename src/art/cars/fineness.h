// The levels of detail in which a car is made.
#pragma once

#include <array>
#include <limits>

namespace qv {

enum class Fineness { CloseUp, Near, Mid, Far };

/// The one of four values that goes with a level.
template <class T>
constexpr T byFineness(Fineness fineness, T closeUp, T near, T mid, T far) {
    return std::array{closeUp, near, mid, far}[static_cast<int>(fineness)];
}

/// Metres from the camera up to which a level is drawn.
constexpr float reachOf(Fineness fineness) {
    return byFineness(fineness, 9.f, 16.f, 55.f, std::numeric_limits<float>::infinity());
}

}  // namespace qv
