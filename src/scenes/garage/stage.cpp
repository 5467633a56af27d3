#include "art/garage/garage_sets.h"
#include "engine/render/camera.h"
#include "scenes/garage/hub_screens.h"
#include "scenes/garage/orbit_camera.h"

namespace qv {
namespace {

/// With the car in the room that the information panel and the strip leave.
MainCamSetup besideThePanel(float tilt, float turn) {
    MainCamSetup setup = MainCamSetup::onOrbit(garageOrbitCentre, tilt, turn, 7.1f, 37);
    setup.shift = {-0.17f, 0};
    return setup;
}

void buildCamera(GarageLayout& garage) {
    Camera_Controller& camera = buildOrbitCamera(garage.scene, garage.menuLayer);
    camera.DefaultCamSetup.shift = {-0.04f, -0.02f};
    garage.hub.MyCarsCamera_Setup = besideThePanel(9, 145);
    garage.hub.CarsShopCamera_Setup = besideThePanel(7, 215);
    garage.hub.CameraCM_Script = camera;

    // It comes in from further off, as the garage opens.
    const MainCamSetup entrance = MainCamSetup::onOrbit(garageOrbitCentre, 12, 235, 7.5f, 40);
    camera.node().setPose({entrance._Position, fromEuler(entrance._Rotation)});
    camera.node().get<Camera>()->fieldOfView = entrance._FieldOfView;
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
