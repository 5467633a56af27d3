// Keeps cars driving round the player. They appear and vanish only where the main camera cannot see them. Hiding the
// node switches the traffic off and takes all its cars away.
#pragma once

#include "vehicle/traffic/traffic_car.h"

namespace qv {

struct TrafficModel {
    /// Faces +Z, with its origin on the road under its middle. It has no body of its own.
    Template look;
    Vec3 size{1.75f, 1.45f, 4.3f};  ///< Metres.
};

class Traffic : public Component {
public:
    /// The most cars that the settings should offer.
    static constexpr int densest = 30;

    /// The node stands at the world's origin. A model that is listed twice is met twice as often.
    Traffic(Lanes lanes, std::vector<TrafficModel> models, std::uint64_t seed);

    /// Cars above a lowered number leave as they pass out of sight.
    int maxActiveVehicles = 10;
    /// The node of the car that the traffic gathers round and brakes for. Without one no cars appear.
    Ref<Node> player;

    const std::vector<Ref<TrafficCar>>& cars() const { return driving_; }

    void onPhysicsStep() override;
    void onSleep() override;

private:
    std::vector<RoadUser> roadUsers() const;
    bool isWanted(const TrafficCar& car) const;
    void removeUnwanted();
    void tryToAdd(std::span<const RoadUser> others);
    bool isGoodStart(Vec3 point, std::span<const RoadUser> others) const;
    TrafficCar& spareCar();

    struct Start {
        int lane;
        float along;
        Vec3 position;
    };

    Lanes lanes_;
    RightOfWay rightOfWay_;
    std::vector<TrafficModel> models_;
    Random random_;
    std::vector<Start> starts_;  ///< The places where a car may appear.
    std::vector<Ref<TrafficCar>> driving_, spare_;
    int steps_ = 0;
};

}  // namespace qv
