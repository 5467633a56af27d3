// What a file of data/parking says; data/parking/README.md describes its fields.
#pragma once

#include "art/parking/parking_lot.h"
#include "art/scenery/atmospheres.h"
#include "art/town/outline.h"
#include "engine/core/data.h"

namespace qv::parking {

using namespace town;

// The order carries meaning: laySurroundings casts a value to Quarter by its position, save for
// Mosque, and laySkyline takes OldTown and what follows it, except Park, as old. A setting put in
// the middle would shift both.
enum class Setting { Shops, Homes, Towers, OldTown, Bazaar, Park, Mosque };
enum class Fence { Cones, Barriers, Concrete, Hedge, Tyres };

struct FenceLine {
    Fence kind;
    Outline points;
};

struct Feature {
    enum class Kind { Garden, Fountain, Monument, House, FuelStation };
    Kind kind;
    Plot plot;
};

/// A marked place beside the player's.
struct Stall {
    Vec2 centre;
    float heading;
    Vec2 size;
    bool taken;
};

struct ParkingPlan {
    Setting setting = Setting::Shops;
    Weather weather = Weather::Afternoon;
    // laySkyline sets its ring about the origin and starts from the distance to this plot's max
    // corner, so it goes round the ground as long as the plot lies about the origin.
    Plot ground;
    Pose start, bay;
    Vec2 baySize{0};
    std::vector<ParkingLeg> route;
    std::vector<FenceLine> fences;
    std::vector<Feature> features;
    std::vector<Stall> stalls;

    static ParkingPlan read(const Data& file);
};

}  // namespace qv::parking
