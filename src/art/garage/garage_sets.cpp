/*
 * Builds both rooms in the same place and leaves the workshop showing, so a caller can switch
 * rooms by hiding one while the ground and stand stay.
 */
#include "art/garage/garage_sets.h"

#include "engine/physics/solid.h"

namespace qv {

GarageSets buildGarageSets(Node& scene) {
    Node& workshop = scene.addChild("workshop");
    buildWorkshop(workshop);
    Node& showroom = scene.addChild("showroom");
    buildShowroom(showroom);
    showroom.hide();
    scene.addChild("ground").add<Solid>(Shape::box({20, 1, 20}, {0, -0.5f, 0}), layer::ground);
    Node& stand = scene.addChild("stand");
    scene.addChild("reflection").add<FloorReflection>(stand);
    return {workshop, showroom, stand};
}

}  // namespace qv
