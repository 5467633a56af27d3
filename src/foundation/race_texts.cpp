#include "foundation/race_texts.h"

#include <fmt/format.h>

#include <cmath>

namespace qv {

std::string TimerShowToST(float raceTimer) {
    constexpr float hour = 3600;
    const auto clock = [](auto... fields) { return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", std::floor(fields)...); };
    const float time = raceTimer > 0 ? raceTimer : 0;
    const float minutes = std::fmod(time, hour) / 60, seconds = std::fmod(time, 60.f);
    return time < hour ? clock(minutes, seconds, std::fmod(time * 100, 100.f)) : clock(time / hour, minutes, seconds);
}

const char* CarPositionType(int Pos) {
    if (Pos % 100 >= 11 && Pos % 100 <= 13) return "th";
    return Pos % 10 == 1 ? "st" : Pos % 10 == 2 ? "nd" : Pos % 10 == 3 ? "rd" : "th";
}

}  // namespace qv
