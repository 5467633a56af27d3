// Lights a car's lamps as its switches and pedals say.
#pragma once

#include "vehicle/effects/police_light.h"
#include "vehicle/vehicle.h"

namespace qv {

class CarLamps : public Component {
public:
    explicit CarLamps(Vehicle& car) : car_(car) {}

    /// Each is shown while its lamps shine.
    Ref<Node> head, brake, reverse, fog, leftIndicator, rightIndicator;
    /// On a car with a siren, these flash while its lights are on.
    Ref<Police_Light> strobes;

    void onCreate() override;
    void onLateFrame() override;

private:
    struct Halo {
        Ref<Glow> glow;
        float size;  ///< Metres, on low beam.
    };

    Vehicle& car_;
    std::vector<Halo> headHalos_;
};

}  // namespace qv
