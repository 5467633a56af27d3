/*
 * Maps a Weather to the light and sky of a scene, in one switch that returns an Atmosphere built
 * from constants. A case names just the fields it sets itself; the others keep the defaults of
 * Atmosphere, so changing a default there shifts the weathers that leave the field out. No state
 * is kept, so the same weather gives the same values.
 */
#include "art/scenery/atmospheres.h"

namespace qv {

Atmosphere atmosphereOf(Weather weather) {
    switch (weather) {
        // The afternoon is the defaults with its own haze, so it leaves the switch for the return
        // at the end, as would a value outside the enum.
        case Weather::Afternoon: break;
        case Weather::Morning:
            // Designated initializers have to follow the order in which Atmosphere declares its
            // fields; one out of order does not compile.
            return {.toSun{0.55f, 0.58f, -0.6f},
                    .sunColor = rgb(0xfff0d6),
                    .zenith = rgb(0x3c8ede),
                    .horizon = rgb(0xe4e6de),
                    .mountainColor = rgb(0x958ea2),
                    .skylineSeed = 2,
                    .hazeStart = 130};
        case Weather::Dusk:
            // toSun is only roughly of unit length: this one measures about 1.01. Its height of
            // 0.46 puts the sun some 27 degrees up, against about 35 in the morning.
            return {.toSun{-0.42f, 0.46f, -0.8f},
                    .sunColor = rgb(0xffc294),
                    .sunStrength = 1.25f,
                    .skyLight = rgb(0xb8b0d4),
                    .groundLight = rgb(0xa48878),
                    .zenith = rgb(0x3c4c9e),
                    .horizon = rgb(0xf6bc9c),
                    .mountainColor = rgb(0x74628e),
                    .mountainHeight = 10,
                    .skylineSeed = 3,
                    .hazeStart = 130};
        case Weather::DesertHeat:
            return {.toSun{0.6f, 0.6f, -0.5f},
                    .groundLight = rgb(0xa88a66),
                    .zenith = rgb(0x3584d8),
                    .horizon = rgb(0xf4dfba),
                    .mountainColor = rgb(0xb08e80),
                    .mountainHeight = 5,
                    .skylineSeed = 4,
                    .hazeStart = 160};
        case Weather::DesertSunset:
            return {.toSun{0.75f, 0.38f, -0.5f},
                    .sunColor = rgb(0xffcc96),
                    .sunStrength = 1.3f,
                    .skyLight = rgb(0xa89cbe),
                    .groundLight = rgb(0xa07a5c),
                    .zenith = rgb(0x4a68b4),
                    .horizon = rgb(0xfac896),
                    .mountainColor = rgb(0xa87274),
                    .mountainHeight = 4,
                    .skylineSeed = 5,
                    .hazeStart = 160};
        case Weather::Alpine:
            // Without toSun the default direction holds, as in Winter.
            return {.sunColor = rgb(0xfff0d4),
                    .zenith = rgb(0x2e7cda),
                    .horizon = rgb(0xd4e4ee),
                    .mountainColor = rgb(0x7c8cac),
                    .mountainHeight = 10,
                    .skylineSeed = 6,
                    .hazeStart = 220};
        case Weather::Misty:
            // Haze starts at 100, the lowest value of all the weathers.
            return {.toSun{0.6f, 0.55f, -0.55f},
                    .skyLight = rgb(0x9cb0be),
                    .zenith = rgb(0x5896cc),
                    .horizon = rgb(0xdae6dc),
                    .mountainColor = rgb(0x6c8e90),
                    .mountainHeight = 12,
                    .skylineSeed = 7,
                    .hazeStart = 100};
        case Weather::Winter:
            return {.sunColor = rgb(0xffecd4),
                    .sunStrength = 1,
                    .skyLight = rgb(0x9cb0d8),
                    .groundLight = rgb(0xa4acbc),
                    .zenith = rgb(0x2c6cc8),
                    .horizon = rgb(0xd8e2f0),
                    .mountainColor = rgb(0x9caccc),
                    .mountainHeight = 13,
                    .skylineSeed = 8,
                    .hazeStart = 160};
    }
    return {.hazeStart = 130};
}

}  // namespace qv
