// Counts the collisions of the car on whose node it is, in a parking level. The road and its kerbs do not count.
#pragma once

#include "driving/hub/gplay_level_manager.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"

namespace qv {

class CarCollision_Check : public Component {
public:
    explicit CarCollision_Check(GPlayLevel_Manager& level) : GPlevel_Manager(level) {
        node().get<Body>()->contactBegan.connect(*this, [this](const Contact& contact) {
            if (contact.layer != layer::ground && !CanCollision && !GPlevel_Manager->_IsParkFinished)
                run(Collision_Delay());
        });
    }

    Ref<GPlayLevel_Manager> GPlevel_Manager;
    bool CanCollision = false;  ///< One has just been counted, and the next are part of it.

private:
    Routine Collision_Delay() {
        CanCollision = true;
        logInfo("Collision Car!");
        ++GPlevel_Manager->Parking_CurrentCarCollision;
        GPlevel_Manager->Parking_CollisionCheck();
        co_await wait(2s);
        CanCollision = false;
    }
};

}  // namespace qv
