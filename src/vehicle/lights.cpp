/*
 * Holds the light switches and works out from them, on request, which lamps shine. The blink clock
 * moves only through advance(), so lamps() can be asked any number of times without changing
 * anything.
 */
#include "vehicle/lights.h"

#include <cmath>

namespace qv {
namespace {

constexpr float blinkPeriod = 0.8f;  ///< Seconds.

}  // namespace

void Lights::stepHeadLights() {
    // Each stage keeps the lower ones on, so the highest must be tested first: with low beam on,
    // small lights are on as well, yet the next stage is 3.
    const int next = highBeamHeadLightsOn ? 0 : lowBeamHeadLightsOn ? 3 : Small_LightsOn ? 2 : 1;
    Small_LightsOn = next >= 1;
    lowBeamHeadLightsOn = next >= 2;
    highBeamHeadLightsOn = next == 3;
}

bool Lights::stepFogLights() {
    if (!anyOn()) return false;
    fogLightsOn = static_cast<FogLights>((static_cast<int>(fogLightsOn) + 1) % 3);
    return true;
}

void Lights::advance(float seconds) {
    // Resetting while off makes the next blink start lit, for the first 0.4 of its 0.8 seconds.
    blinkTime_ = indicatorsOn == Indicators::Off ? 0 : std::fmod(blinkTime_ + seconds, blinkPeriod);
}

Lamps Lights::lamps(bool braking, bool reversing) const {
    const auto blinks = [&](Indicators side) {
        return (indicatorsOn == side || indicatorsOn == Indicators::All) && blinkTime_ < blinkPeriod / 2;
    };
    return {.small = anyOn(),
            .lowBeam = lowBeamHeadLightsOn,
            .highBeam = highBeamHeadLightsOn,
            .frontFog = anyOn() && fogLightsOn != FogLights::Off,
            .rearFog = anyOn() && fogLightsOn == FogLights::Front_Rear,
            .brake = braking,
            .reverse = reversing,
            .leftIndicator = blinks(Indicators::Left),
            .rightIndicator = blinks(Indicators::Right)};
}

}  // namespace qv
