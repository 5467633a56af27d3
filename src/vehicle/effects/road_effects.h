// What a car leaves behind it: skid marks, tyre smoke, dust, and sparks where it hits something. A car far from the
// camera leaves none.
#pragma once

#include "engine/render/particles.h"
#include "vehicle/effects/skid_marks.h"
#include "vehicle/vehicle.h"

namespace qv {

class RoadEffects : public Component {
public:
    explicit RoadEffects(Vehicle& car);

    void onStart() override { marks_ = SkidMarks::ofScene(); }
    void onLateFrame() override;

private:
    struct Trail {
        std::optional<SkidMarks::Edge> end;
        float puffsDue = 0;
    };

    bool isNearCamera() const;
    void mark(const Wheel& wheel, Trail& trail);
    void puff(const Wheel& wheel, Trail& trail);
    void throwSparks(const Contact& contact);

    Vehicle& car_;
    Particles &smoke_, &sparks_;
    Ref<SkidMarks> marks_;
    std::array<Trail, 4> trails_;
};

}  // namespace qv
