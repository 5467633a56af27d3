// How times and places are written, in the garage and in every kind of drive.
#pragma once

#include <string>

namespace qv {

/// Minutes, seconds and hundredths, "01:15:25"; from an hour on, hours, minutes and seconds. A negative time is zero.
std::string TimerShowToST(float raceTimer);

/// What follows the number of a place: "st", "nd", "rd" or "th".
const char* CarPositionType(int Pos);

}  // namespace qv
