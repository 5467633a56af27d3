// Where every element that the older drive's animations move stands while it is shown, and where it waits while it
// is not. The builders put each element at one of its places, and the animations move it between the two, so a place
// changed here changes on the screen. Anchored positions in canvas units; the dialogs' panels are local positions,
// and the results stand on a stage of 800 x 450 in the middle of the screen.
#pragma once

#include "foundation/travel.h"

namespace qv {

struct LegacyDrivePlaces {
    // The controls, which wait beyond the nearest edge.
    Travel pause{{25, -25}, {-60, 40}};
    Travel camera{{157, -25}, {157, 50}};
    Travel mirrorButton{{170, -66}, {170, 50}};
    Travel repair{{156, -106}, {156, 50}};
    Travel lights{{95, -152}, {-100, -152}};
    Travel speedometer{{-69, -67}, {113, 77}};
    Travel drift{{-20, -136}, {158, -20}};
    Travel reset{{-150, -25}, {25, 118}};
    Travel refuel{{-160, -68}, {18, 68}};
    Travel horn{{-145, -114}, {33, 18}};
    Travel engine{{-109, -145}, {82, -15}};
    Travel gear{{-20, -218}, {82, -218}};
    Travel gearUp{{-81, 230}, {87, 230}};
    Travel gearDown{{-140, 200}, {87, 200}};
    Travel gas{{-100, 90}, {145, -115}};
    Travel gradualGas{{-100, 90}, {145, 90}};
    Travel brake{{-200, 51}, {45, -150}};
    Travel handbrake{{-190, 161}, {79, -6}};
    Travel nitro{{-258, 127}, {10, -43}};
    Travel smoke{{-175, 256}, {90, 70}};
    Travel left{{85, 90}, {-212, -102}};
    Travel right{{235, 90}, {-62, -102}};
    Travel pneumaticButton{{25, -108}, {-205, -108}};
    Travel dance{{208, -31}, {221, 49}};
    Travel musicButton{{-206, -24}, {-26, 104}};
    Travel siren{{-195, -104}, {-32, 62}};
    Travel crabWalk{{250, -31}, {265, 49}};
    Travel minimap{{91, -66}, {-89, -40}};

    // The panels that hang from the top of the screen.
    Travel musicPlayer{{0, -47}, {0, 90}};
    Travel pneumatic{{0, -57}, {0, 92}};
    Travel liveMirror{{0, -47}, {0, 95}};

    // The dialogs' panels, which drop out of sight below the middle; the pause menu's phone rises from below instead.
    Vec2 dialogShown{0, 0};
    Vec2 upkeepHidden{0, -430};
    Vec2 repairHidden{0, -390};
    Vec2 settingsHidden{0, -400};
    Travel phone{{0, -340}, {0, -835}};
    Travel photoMenu{{-47, 0}, {116, 0}};

    // The race's results.
    Travel racePosition{{70, -245}, {560, -245}};
    Travel raceTime{{-70, -245}, {-560, -245}};
    Travel raceEmblem{{0, 127}, {0, 320}};
    Travel raceReward{{0, -100}, {570, -100}};
    Travel raceWonGarage{{0, 38}, {0, -88}};
    Travel raceLostRestart{{95, 38}, {95, -88}};
    Travel raceLostGarage{{-95, 38}, {-95, -88}};

    // The parking level's results. Without a next level the garage button stands alone, in the middle.
    Travel parkingCollisions{{100, -245}, {570, -245}};
    Travel parkingTime{{-100, -245}, {-570, -245}};
    Travel parkingEmblem{{0, 127}, {0, 320}};
    Travel parkingReward{{0, -100}, {670, -100}};
    Travel parkingWonGarage{{-95, 38}, {-580, 38}};
    Travel parkingNext{{95, 38}, {580, 38}};
    Travel parkingLostRestart{{95, 38}, {95, -88}};
    Travel parkingLostGarage{{-95, 38}, {-95, -88}};
};

}  // namespace qv
