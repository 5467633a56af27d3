#include "scenes/cars/car_template.h"

#include "engine/render/camera.h"
#include "foundation/car/car_db_input.h"
#include "foundation/car/start_fleet.h"
#include "vehicle/effects/wheel_poser.h"

namespace qv {
namespace {

CarPlate_Input& addPlate(NumberPlates& drawn) {
    const PlateTexts& texts = drawn.texts();
    auto& plate = drawn.node().add<CarPlate_Input>(
        PlateValue{texts.twoDigits, texts.letter, texts.threeDigits, texts.city}, drawn.textColor());
    plate.changed.connect([&] {
        const PlateValue& value = plate.value();
        drawn.setBody(plate.CustomBody());
        drawn.setTextColor(plate.textColor());
        drawn.setTexts({value.City_2Num, value.City_Char, value.City_3Num, value.City_Num});
    });
    return plate;
}

Camera& addMirror(Node& anchor) {
    auto& mirror = anchor.add<Camera>();
    mirror.setEnabled(false);
    mirror.target = std::make_shared<RenderTarget>(IVec2{384, 128});
    mirror.mirrored = true;
    mirror.fieldOfView = 28;
    mirror.farLimit = 160;
    mirror.redrawEvery = 2;
    return mirror;
}

void linkLights(std::vector<CustomLight_Input>& lights, const std::vector<Ref<Node>>& nodes) {
    for (std::size_t i = 0; i < lights.size(); ++i) lights[i].Light_Object = nodes.at(i);
}

void addDatabase(Node& car, const CarRecord& record, const CarModel& model) {
    auto& db = car.add<CarDB_Input>(record);
    db.Car_DefaultMaterial = model.paint;
    db.CarRim_DefaultMaterial = model.rimPaint;
    db.CarWindow_DefaultMaterial = model.window;
    db.FL_RimsInput = model.wheels[FrontLeft].rims;
    db.FR_RimsInput = model.wheels[FrontRight].rims;
    db.RL_RimsInput = model.wheels[RearLeft].rims;
    db.RR_RimsInput = model.wheels[RearRight].rims;
    db.Spoilers_Input = model.spoilers;
    linkLights(db.FrontCustom_Lights, model.frontLights);
    linkLights(db.RearCustom_Lights, model.rearLights);
    db.Plates_Input = {addPlate(*model.plates)};
    db.Car_LiveCamera = addMirror(*model.mirrorAnchor);
    db.Driver_D = model.driver;
    db.driverClothes = model.driverClothes;
    db.CarDodzaExhaust = model.exhausts.front();
}

void bringToLife(Vehicle& vehicle, const CarModel& model) {
    Node& car = vehicle.node();
    const auto& wheels = model.wheels;
    car.add<WheelPoser>(vehicle, std::array{wheels[0].hub, wheels[1].hub, wheels[2].hub, wheels[3].hub},
                        *model.groundShadow);
}

}  // namespace

Template carTemplate(std::shared_ptr<const CarRecord> record, const VehicleTuning& tuning, CarModelOptions options) {
    const auto build = [=](Node& car) {
        startFleet();
        auto& vehicle = car.add<Vehicle>(tuning);
        const CarModel model = buildCarModel(car, record->Car_ID, options);
        addDatabase(car, *record, model);
        bringToLife(vehicle, model);
    };
    return {record->Car_ID, build};
}

}  // namespace qv
