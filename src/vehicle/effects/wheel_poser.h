// Moves a car's visible wheels as the simulated ones spin, steer, lean and spring, and keeps its shadow on the ground.
#pragma once

#include "engine/render/model.h"
#include "vehicle/vehicle.h"

namespace qv {

class WheelPoser : public Component {
public:
    /// All are children of the car's node; the hubs are by WheelIndex.
    WheelPoser(Vehicle& car, const std::array<Ref<Node>, 4>& hubs, Node& groundShadow);

    void onLateFrame() override;

private:
    void layShadow();
    void stretchStruts();

    Vehicle& car_;
    std::array<Ref<Node>, 4> hubs_;
    Node& shadow_;
    Vec3 shadowRest_;
    Model& struts_;
};

}  // namespace qv
