// The figure beside a loading bar.
#pragma once

#include <cmath>
#include <string>

namespace qv {

/// A fill of 0..1 as a whole percentage; halves go to the even neighbour.
inline std::string percentText(float fill) {
    return std::to_string(std::lrint(fill * 100)) + "%";
}

}  // namespace qv
