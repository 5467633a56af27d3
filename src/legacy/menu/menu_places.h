// Where every element that the older garage's animations move stands while its screen is open, and where it waits
// while the screen is closed. The builders put each element at its waiting place, and the animations move it between
// the two, so a place changed here changes on the screen. Anchored positions in canvas units; the centred dialogs'
// panels are local positions, and rest at the middle.
#pragma once

#include <array>

#include "foundation/travel.h"

namespace qv {

/// Four cards in a row, which rise from below together.
struct TravelRow {
    std::array<float, 4> x;
    float shownY, hiddenY;

    Travel operator[](std::size_t i) const { return {{x[i], shownY}, {x[i], hiddenY}}; }
};

struct LegacyMenuPlaces {
    // The main screen and its top bar.
    Travel profile{{75, -35}, {-100, -35}};
    Travel carName{{80, -92}, {-104, -88}};
    Travel support{{30, 105}, {-65, 125}};
    Travel shop{{65, 30}, {-125, -45}};
    Travel bottomItems{{0, 25}, {0, -50}};
    Travel start{{-65, 30}, {125, -45}};
    Travel bundleOffer{{-70, -100}, {130, -100}};
    Travel freeCoin{{-70, -175}, {130, -175}};
    Travel tuningShop{{-60, -250}, {130, -250}};
    Travel challengeGift{{60, -160}, {-93, -186}};
    Travel topBar{{-188, -16}, {270, -16}};

    // The centred dialogs: each panel drops out of sight below the middle, but for the shop's, which leaves by the
    // left.
    Vec2 dialogShown{0, 0};
    Vec2 tutorialHidden{0, -310};
    Vec2 dialogHidden{0, -400};
    Vec2 slotDialogHidden{0, -350};
    Vec2 shopHidden{-850, 0};
    Travel collectBox{{14, 0}, {14, -430}};
    Travel freeBox{{0, 0}, {0, -380}};

    // The car shop.
    Travel carShopInfo{{-90, 40}, {150, 40}};
    Travel carShopBuy{{-90, -70}, {150, -70}};
    Travel carShopName{{96, -84}, {-160, -84}};
    Travel carShopFreeRide{{67, 93}, {-130, 93}};
    Travel carShopCars{{0, 31}, {0, -65}};
    Travel carShopBack{{33, -22}, {-160, -22}};

    // Upgrades: steering, brakes, speed and engine, from the left.
    Travel upgradeInfo{{-100, 0}, {165, 0}};
    Travel upgradeBack{{33, -23}, {-200, -23}};
    Travel upgradeName{{130, -72}, {-190, -72}};
    TravelRow upgradeCards{{86, 234, 382, 530}, -140, -430};

    // My Cars and its photo mode.
    Travel myCarsBack{{22, -22}, {-168, -23}};
    Travel myCarsName{{97, -84}, {-125, -84}};
    Travel myCarsInfo{{-90, 40}, {150, 40}};
    Travel myCarsPhoto{{28, 94}, {-66, 94}};
    Travel myCarsCars{{0, 30}, {0, -65}};
    Travel photoMenu{{-47, 0}, {116, 0}};

    // Customisation and the accessory cards.
    Travel customizeBack{{33, -22}, {-180, -22}};
    TravelX customizeMenu{55, -100};
    Travel customizeItems{{60, 30}, {60, -60}};
    Travel cardsBack{{9, -22}, {-140, -22}};
    Travel installedCards{{-130, 50}, {-130, -86}};
    Travel cardsList{{-127, 0}, {190, 0}};

    // Level selection, the story's chapters and a race's start, racing and parking.
    Travel modes{{-400, 225}, {475, 225}};
    Travel modesBack{{22, -22}, {-170, -22}};
    Travel storyBack{{23, -22}, {-165, -22}};
    TravelRow storyChapters{{-238, -79, 79, 238}, -17, -350};
    Travel chapterBack{{9, -22}, {-184, -22}};
    Travel chapterRaceInfo{{-85, -16}, {135, -16}};
    Vec2 startRaceHidden{0, -350};
    Travel racingBack{{24, -22}, {-165, -22}};
    TravelRow racingClasses{{110, 303, 496, 689}, -205, -525};
    Travel parkingBack{{22, -22}, {-170, -22}};
    Travel parkingInfo{{-90, 7}, {155, 7}};
    TravelX parkingLevels{-75, -725};
};

}  // namespace qv
