/*
 * Makes a template: a car's id with a function that builds the whole car on a given node. The
 * function adds the vehicle, then the model, then the database component that links the record to
 * the model's parts, and last the effects that follow the vehicle. CarModel is the link between
 * these steps: it carries references to the parts just built, and the steps after it only attach
 * to them. Changes of the plate and of the damage reach the visible parts through signals.
 */
#include "scenes/cars/car_template.h"

#include "art/sound/sound_bank.h"
#include "engine/render/camera.h"
#include "foundation/car/car_db_input.h"
#include "foundation/car/start_fleet.h"
#include "vehicle/effects/car_lamps.h"
#include "vehicle/effects/car_sounds.h"
#include "vehicle/effects/exhaust_flames.h"
#include "vehicle/effects/road_effects.h"
#include "vehicle/effects/wheel_poser.h"

namespace qv {
namespace {

CarPlate_Input& addPlate(NumberPlates& drawn) {
    const PlateTexts& texts = drawn.texts();
    // The plate starts with the texts and the colour already drawn, so the value and the picture
    // agree before the first change.
    auto& plate = drawn.node().add<CarPlate_Input>(
        PlateValue{texts.twoDigits, texts.letter, texts.threeDigits, texts.city}, drawn.textColor());
    // The two captured references lead to components on the same node, not to locals, so they
    // still hold after this function returns. The four texts must keep the order used above: two
    // digits, letter, three digits, city.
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
    // Off at first, so a new car draws no mirror picture until something switches the camera on.
    mirror.setEnabled(false);
    // Three times as wide as it is high, the shape of the picture that the mirror shows.
    mirror.target = std::make_shared<RenderTarget>(IVec2{384, 128});
    mirror.mirrored = true;
    mirror.fieldOfView = 28;
    mirror.farLimit = 160;
    mirror.redrawEvery = 2;
    return mirror;
}

void linkLights(std::vector<CustomLight_Input>& lights, const std::vector<Ref<Node>>& nodes) {
    // Light i of the record gets node i of the model. If the model has fewer nodes than the record
    // has lights, at throws; further nodes are simply left out.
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
    // Fills the component's own list of lights; the record is const and shared by every car from
    // the template, so no node may be stored there.
    linkLights(db.FrontCustom_Lights, model.frontLights);
    linkLights(db.RearCustom_Lights, model.rearLights);
    db.Plates_Input = {addPlate(*model.plates)};
    db.Horn_AudioSource = car.add<Speaker>();
    db.Car_LiveCamera = addMirror(*model.mirrorAnchor);
    db.Driver_D = model.driver;
    db.driverClothes = model.driverClothes;
    // Needs a model with at least one exhaust, as front on an empty list is undefined.
    db.CarDodzaExhaust = model.exhausts.front();
}

CarClips clipsOf(const VehicleTuning& tuning) {
    // Only the two engine clips depend on the car's class; the rest are the same for every car.
    // The impacts run from light to heavy.
    return {.engineCoasting = soundClip(engineSoundName(tuning.carClass, EngineLoad::Off)),
            .enginePulling = soundClip(engineSoundName(tuning.carClass, EngineLoad::On)),
            .engineRpm = engineSoundRpm,
            .squeal = soundClip("Tyre_Squeal"),
            .wind = soundClip("Wind_Road"),
            .nitro = soundClip("Nitro"),
            .turbo = soundClip("Turbo_Whistle"),
            .start = soundClip("Engine_Start"),
            .gearChange = soundClip("Gear_Change"),
            .backfire = soundClip("Backfire"),
            .blowOff = soundClip("Turbo_BlowOff"),
            .indicatorOn = soundClip("Indicator_On"),
            .indicatorOff = soundClip("Indicator_Off"),
            .impacts{soundClip("Impact_Light"), soundClip("Impact_Medium"), soundClip("Impact_Heavy")}};
}

/// A red and a blue one in the grille, and another pair at the tail.
Police_Light& addStrobes(Node& body, const VehicleDimensions& size) {
    Node& node = body.addChild("strobes");
    // The whole group is hidden, so the lamps stay dark until it is shown.
    node.hide();
    auto& strobes = node.add<Police_Light>();
    const auto addGlow = [&](Vec3 place, Color color) -> Glow& {
        Node& lamp = node.addChild("strobe");
        lamp.setPosition(place);
        return lamp.add<Glow>(color, 0.8f);
    };
    // The first pass gives the nose pair and the second the tail pair, so index 0 in both lists is
    // the front. On a car 1.5 high the lamps sit at 0.45 times 1.5, or 0.675, with red and blue
    // 0.3 to either side of the middle.
    for (float end : {size.noseZ(), size.tailZ()}) {
        strobes.RedLights.emplace_back(addGlow({-0.3f, 0.45f * size.height, end}, rgb(0xff2020, 0)));
        strobes.BlueLights.emplace_back(addGlow({0.3f, 0.45f * size.height, end}, rgb(0x2860ff, 0)));
    }
    return strobes;
}

void addLamps(Vehicle& vehicle, const CarModel& model) {
    auto& lamps = model.body->add<CarLamps>(vehicle);
    lamps.head = model.lamps.head;
    lamps.brake = model.lamps.brake;
    lamps.reverse = model.lamps.reverse;
    lamps.fog = model.lamps.fog;
    lamps.leftIndicator = model.lamps.leftIndicator;
    lamps.rightIndicator = model.lamps.rightIndicator;
    lamps.strobes = addStrobes(*model.body, vehicle.tuning().size);
}

void linkDents(Damage& damage, Dents& dents) {
    damage.dented.connect(dents, [&](DamageZone) {
        using enum DamageZone;
        // The zone that was hit is ignored: all four are read again and shown together, in the
        // order front, rear, left, right.
        dents.show({damage.of(Front), damage.of(Rear), damage.of(Left), damage.of(Right)});
    });
    damage.repaired.connect(dents, [&] { dents.undo(); });
}

void bringToLife(Vehicle& vehicle, const CarModel& model) {
    Node& car = vehicle.node();
    const auto& wheels = model.wheels;
    car.add<WheelPoser>(vehicle, std::array{wheels[0].hub, wheels[1].hub, wheels[2].hub, wheels[3].hub},
                        *model.groundShadow);
    car.add<RoadEffects>(vehicle);
    car.add<ExhaustFlames>(vehicle, model.exhausts);
    addLamps(vehicle, model);
    linkDents(vehicle.damage, *model.dents);
    // Below the horn, which as the car's first speaker stays on when its other sounds are switched off.
    car.addChild("sounds").add<CarSounds>(vehicle, clipsOf(vehicle.tuning()));
}

}  // namespace

Template carTemplate(const std::shared_ptr<const CarRecord>& record, const VehicleTuning& tuning,
                     CarModelOptions options) {
    // Captures by value, so the template keeps its own tuning and options and a share in the
    // record, and can build cars long after the caller's arguments are gone.
    const auto build = [=](Node& car) {
        startFleet();
        auto& vehicle = car.add<Vehicle>(tuning);
        const CarModel model = buildCarModel(car, record->Car_ID, options);
        // Comes before bringToLife, so that the horn's speaker is added to the car ahead of the
        // other sounds.
        addDatabase(car, *record, model);
        bringToLife(vehicle, model);
    };
    return {record->Car_ID, build};
}

}  // namespace qv
