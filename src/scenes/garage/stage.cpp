#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_area.h"
#include "foundation/camera/camera_controller.h"
#include "scenes/garage/hub_screens.h"

namespace qv {

void buildStage(GarageLayout& garage) {
    MenuGame_M& hub = garage.hub;
    hub.MainGarage = garage.scene.addChild("workshop");
    hub.MainGarage->add<Environment>(Atmosphere::studio());
    hub.CarsShopGarage = garage.scene.addChild("showroom");
    hub.CarsShopGarage->hide();
    hub.CarsParrent_Instance = garage.scene.addChild("stand");

    Node& eye = garage.scene.addChild("camera");
    eye.add<Camera>().leastAspect = Canvas::referenceSize.x / Canvas::referenceSize.y;
    auto& camera = eye.add<Camera_Controller>();
    camera.target = garage.scene.addChild("orbitCentre");
    camera.target->setPosition({0, 0.7f, 0});
    camera.DefaultCamSetup = MainCamSetup::onOrbit(camera.target->position(), 9, 215, 6.5f, 40);
    camera.dragArea = kit::area(garage.menuLayer, "orbit").add<DragArea>().node();
    camera.dragArea->setTag(camera.dragAreaTag);
    hub.CameraCM_Script = camera;
}

}  // namespace qv
