/*
 * Turns a numbered layout file into a scene and the data that the rules need. buildParkingLot
 * fills `lot` before its first co_yield, then collects scenery in a Townscape; the finish calls
 * come last because they turn what was collected into nodes.
 */
#include "art/parking/parking_lot.h"

#include "art/parking/parking_parts.h"

namespace qv {
namespace {

using namespace parking;

constexpr Vec2 largestCar{2, 4.9f};  ///< Metres.
constexpr float sensorSide = 0.8f;   ///< Metres.

/// A car counts as parked while the largest one, standing in its place, would be inside the bay's lines.
std::array<BaySensor, 4> sensorsOf(const Pose& bay, Vec2 baySize) {
    // For a bay of 3 by 6 m the play is 0.5 and 0.55 m, and the sensors' middles lie at 0.7 and
    // 1.75 m. Their inner faces are then 0.3 m from the middle line, which the car's 0.8 m half
    // width still reaches when it is 0.5 m off.
    const Vec2 play = glm::clamp((baySize - largestCar) / 2.f, 0.3f, 0.7f);
    const Vec2 reach = flat(carSensorSize) / 2.f - play + sensorSide / 2;
    const std::vector<Corner> corners = Plot{-reach, reach}.corners();
    std::array<BaySensor, 4> sensors;
    for (int i = 0; i < 4; ++i)
        sensors[i] = {{bay.position + bay.rotation * lifted(corners[i].point, 0.75f), bay.rotation},
                      {sensorSide, 1.5f, sensorSide}};
    return sensors;
}

}  // namespace

SceneBuild buildParkingLot(Node& parent, int number, ParkingLot& lot) {
    const ParkingPlan plan = ParkingPlan::read(Data::load(fmt::format("parking/{:02}.toml", number)));
    lot = {plan.start, plan.bay, plan.baySize, sensorsOf(plan.bay, plan.baySize), plan.route};
    parent.add<Environment>(atmosphereOf(plan.weather));

    Townscape scape(number);
    co_yield 0.4f;
    laySurroundings(scape, plan);
    for (const FenceLine& fence : plan.fences) layFence(scape, fence);
    for (const Feature& feature : plan.features) layFeature(scape, feature);
    for (const Stall& stall : plan.stalls) layStall(scape, stall);
    markBay(scape, parent, plan);
    co_yield 0.6f;
    scape.finishGround(parent);
    scape.finishProps(parent);
}

}  // namespace qv
