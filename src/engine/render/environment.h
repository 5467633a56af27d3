// The light and the sky of a scene. The defaults are a warm late afternoon.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace qv {

struct Atmosphere {
    Vec3 toSun{-0.62f, 0.52f, -0.58f};  ///< Of any length.
    Color sunColor = rgb(0xffe6c2);
    float sunStrength = 1.15f;          ///< 1 lights a face that is turned to it to its own colour.
    Color skyLight = rgb(0x9aa8c6);     ///< Falls on what faces up, in sun and shade alike.
    Color groundLight = rgb(0x85766a);  ///< Falls on what faces down.

    Color zenith = rgb(0x3f7fd0);
    Color horizon = rgb(0xf0dcc0);  ///< Also the haze, and indoors the background.
    Color mountainColor = rgb(0x7d7391);
    float mountainHeight = 8;  ///< Degrees above the horizon; 0 for none.
    int skylineSeed = 1;

    float hazeStart = 40;  ///< Metres.
    float hazeEnd = 700;   ///< Metres. Comes in to the camera's far limit, so that nothing is seen to appear there.

    float shadowReach = 60;  ///< Metres ahead of the camera. The shorter, the finer the shadows.

    bool indoors = false;  ///< No sky or haze; paint mirrors a studio's lamps, and the sun is its key light.

    static Atmosphere studio() {
        return {.toSun{-0.3f, 0.9f, 0.32f},
                .sunColor = rgb(0xfff4e4),
                .sunStrength = 0.8f,
                .skyLight = rgb(0xa8acb6),
                .groundLight = rgb(0x77726e),
                .horizon = rgb(0x14171d),
                .shadowReach = 18,
                .indoors = true};
    }

    bool operator==(const Atmosphere&) const = default;
};

/// Of several, the one that woke last counts. Without any, the defaults do.
class Environment : public Listed<Environment> {
public:
    explicit Environment(const Atmosphere& atmosphere = {}) : atmosphere(atmosphere) {}

    static Atmosphere inForce() { return allLive().empty() ? Atmosphere{} : allLive().back()->atmosphere; }

    Atmosphere atmosphere;
};

}  // namespace qv
