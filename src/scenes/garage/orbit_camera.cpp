/*
 * Creates the garage camera under the scene and its drag area under the menu layer, then ties them
 * together through the controller.
 */
#include "scenes/garage/orbit_camera.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_area.h"
#include "scenes/kit/kit.h"

namespace qv {

Camera_Controller& buildOrbitCamera(Node& scene, Node& menuLayer) {
    Node& eye = scene.addChild("camera");
    Camera& lens = eye.add<Camera>();
    lens.leastAspect = Canvas::referenceSize.x / Canvas::referenceSize.y;
    auto& camera = eye.add<Camera_Controller>();
    camera.target = scene.addChild("orbitCentre");
    camera.target->setPosition(garageOrbitCentre);
    camera.dragArea = kit::area(menuLayer, "orbit").add<DragArea>().node();
    camera.dragArea->setTag(camera.dragAreaTag);
    // The pose and the field of view below are copied from this setup, so the camera starts
    // exactly at its default.
    camera.DefaultCamSetup = MainCamSetup::onOrbit(garageOrbitCentre, 7, 220, 6.5f, 37.5f);
    eye.setPose({camera.DefaultCamSetup._Position, fromEuler(camera.DefaultCamSetup._Rotation)});
    lens.fieldOfView = camera.DefaultCamSetup._FieldOfView;
    return camera;
}

}  // namespace qv
