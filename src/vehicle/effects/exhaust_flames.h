// The nitro flame and the backfire of a car's exhausts, made from the scene's CarEffectTemplates when first needed.
#pragma once

#include "engine/core/clock.h"
#include "engine/render/particles.h"
#include "vehicle/effects/car_effect_templates.h"
#include "vehicle/vehicle.h"

namespace qv {

class ExhaustFlames : public Component {
public:
    /// Each exhaust's forward axis points out of its pipe.
    ExhaustFlames(Vehicle& car, std::vector<Ref<Node>> exhausts);

    void onFrame() override;

private:
    struct Flames {
        Template CarEffectTemplates::*recipe;
        std::vector<Ref<Particles>> jets;
        bool burning = false;
    };

    void burn(Flames& flames, bool burning, Color color);
    void make(Flames& flames);

    Vehicle& car_;
    std::vector<Ref<Node>> exhausts_;
    Flames nitro_{&CarEffectTemplates::NOS_Prefab}, backfire_{&CarEffectTemplates::BackFire_Prefab};
    Seconds backfireEnd_{0};
};

}  // namespace qv
