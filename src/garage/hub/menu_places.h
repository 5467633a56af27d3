// Where every element that the garage's navigator moves stands while its menu is open, and where it waits while the
// menu is closed. The builders hang each element at its shown place, and the navigator's tweens move it between the
// two, so a place changed here changes on the screen; the challenge list and the reward popup's title strip the tweens
// alone put in place, each time they come in. Anchored positions in canvas units, but for the title strip, which
// moves in local position, and the list, whose edges move.
#pragma once

#include <limits>

#include "foundation/travel.h"

namespace qv {

struct GarageMenuPlaces {
    /// In place of a coordinate that the element keeps from its builder.
    static constexpr float kept = std::numeric_limits<float>::infinity();
    /// The place, with each coordinate that it keeps taken from where the element stands now.
    static Vec2 resolve(Vec2 place, Vec2 now) { return glm::mix(place, now, glm::isinf(place)); }

    /// The back button, which comes in along the top bar.
    Travel backButton{{400, -17}, {-850, -17}};

    // The general menu.
    Travel profile{{58, -31}, {-150, 90}};
    Travel carInfo{{84, -90}, {-135, -90}};
    Travel challenges{{70, 10}, {-120, 10}};
    Travel achievements{{70, -30}, {-120, -30}};
    Travel dailyReward{{70, -70}, {-120, -70}};
    Travel shop{{68, 28}, {-120, -60}};
    Travel bottomItems{{0, 21}, {0, -100}};
    Travel start{{-68, 30}, {70, -62}};
    Travel wheelSpin{{-78, -207}, {180, -207}};
    Travel freeCoin{{-91, -155}, {180, -155}};
    Travel bundleOffer{{-90, -85}, {180, -85}};

    // The car shop.
    Travel carShopColors{{78, -105}, {-78, -105}};
    Travel carShopNext{{-216, 0}, {216, 0}};
    Travel carShopPrevious{{72, 0}, {-72, 0}};
    Travel carShopCars{{0, 31}, {0, -90}};
    Travel carShopInfo{{-100, 25}, {200, 25}};
    Travel carShopTestDrive{{65, 118}, {-108, 118}};
    Travel carShopSorting{{95, 82}, {-108, 82}};

    // The player's own cars.
    Travel myCarsPrevious{{72, 0.18f}, {-300, 0.18f}};
    Travel myCarsNext{{-216, 0.18f}, {216, 0.18f}};
    Travel myCarsCars{{0, 31}, {0, -85}};
    Travel myCarsInfo{{-100, 24}, {150, 24}};
    Travel myCarsSorting{{87, 83}, {-150, 83}};

    // Customisation.
    Travel customizeTabs{{60, kept}, {-180, kept}};
    Travel customizeMenus{{kept, 39}, {kept, -180}};
    Travel customizeInstall{{-72, 100}, {330, 0}};

    // The accessories.
    Travel installedCards{{kept, 35}, {kept, -130}};
    Travel myCards{{-121, kept}, {250, kept}};
    Travel carUpgrade{{110, kept}, {-230, kept}};
    Travel carInfoCard{{-6, 110}, {-6, -250}};

    // The shop. Its pages keep the x of its tabs.
    Travel shopShadow{{0, 25}, {0, -160}};
    Travel shopNeon{{370, -100}, {750, -100}};
    Travel shopNeon2{{396, -100}, {750, -100}};
    Travel shopTabs{{kept, -57}, {kept, 150}};
    Travel shopPages{{kept, 0}, {kept, -550}};

    // The challenges. The list's top edge stands this far below the top, and it drops by its whole height.
    Travel challengesTitle{{158, -60}, {676, -60}};
    Travel challengesLine{{0, -86}, {0, -600}};
    Travel challengesPage{{-140, -60}, {-644, -60}};
    float challengesListTop = -87, challengesListDrop = -700;

    /// The reward popup's title strip, which comes in from the left once the popup has grown.
    Travel rewardTitle{{-342, 103}, {-800, 103}};
};

}  // namespace qv
