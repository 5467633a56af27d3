#include "art/garage/garage_sets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_area.h"
#include "scenes/garage/hub_screens.h"

namespace qv {
namespace {

constexpr Vec3 orbitCentre{0, 0.75f, 0};

/// With the car in the room that the information panel and the strip leave.
MainCamSetup besideThePanel(float tilt, float turn) {
    MainCamSetup setup = MainCamSetup::onOrbit(orbitCentre, tilt, turn, 7.1f, 37);
    setup.shift = {-0.17f, 0};
    return setup;
}

void buildCamera(GarageLayout& garage) {
    Node& eye = garage.scene.addChild("camera");
    Camera& lens = eye.add<Camera>();
    lens.leastAspect = Canvas::referenceSize.x / Canvas::referenceSize.y;
    auto& camera = eye.add<Camera_Controller>();
    camera.target = garage.scene.addChild("orbitCentre");
    camera.target->setPosition(orbitCentre);
    camera.dragArea = kit::area(garage.menuLayer, "orbit").add<DragArea>().node();
    camera.dragArea->setTag(camera.dragAreaTag);

    camera.DefaultCamSetup = MainCamSetup::onOrbit(orbitCentre, 7, 220, 6.5f, 37.5f);
    camera.DefaultCamSetup.shift = {-0.04f, -0.02f};
    garage.hub.MyCarsCamera_Setup = besideThePanel(9, 145);
    garage.hub.CarsShopCamera_Setup = besideThePanel(7, 215);
    garage.hub.CameraCM_Script = camera;

    const MainCamSetup entrance = MainCamSetup::onOrbit(orbitCentre, 12, 235, 7.5f, 40);
    eye.setPose({entrance._Position, fromEuler(entrance._Rotation)});
    lens.fieldOfView = entrance._FieldOfView;
}

/// Over the set, and under the menus that slide in meanwhile.
void buildBlackFlash(GarageLayout& garage) {
    Node& flash = kit::image(garage.menuLayer, "flash", {}, rgb(0x000000)).node();
    garage.navigator.BlackScreen_Menu = flash;
    garage.navigator.BlackScreen_BgBlack = flash.add<Group>();
    flash.hide();
}

}  // namespace

void buildStage(GarageLayout& garage) {
    MenuGame_M& hub = garage.hub;
    const GarageSets sets = buildGarageSets(garage.scene);
    hub.MainGarage = sets.workshop;
    hub.CarsShopGarage = sets.showroom;
    hub.CarsParrent_Instance = sets.stand;
    buildCamera(garage);
    buildBlackFlash(garage);
}

}  // namespace qv
