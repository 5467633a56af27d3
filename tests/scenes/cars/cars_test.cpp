/*
 * Spawns catalogue cars on a flat test track and checks their records, saved looks, accessories,
 * upgrades, sounds and visible effects. Many tests write saved values first, have a car load them
 * for one of its copies, and then read the result from the car's parts or its vehicle. Parts and
 * positions that need time to settle are read only after the world has run for a while. Raw keys
 * are spelled out in places, so a changed key name that would lose players' saves shows up here.
 */
#include <gmock/gmock.h>

#include "art/cars/number_plates.h"
#include "engine/core/error.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/keys.h"
#include "scenes/cars/test_track.h"
#include "vehicle/effects/car_sounds.h"
#include "vehicle/effects/police_light.h"
#include "vehicle/effects/road_effects.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two copies of the same model. The number becomes part of the saved keys, which end in Dorna0 for
// the first and Dorna1 for the second.
const CarCopy first{"Dorna", 0}, second{"Dorna", 1};

// Returns an empty optional for an absent key, so a test can tell a value that was never saved
// from a saved zero.
std::optional<PrefValue> stored(const std::string& key) {
    const PrefValue* value = prefs().findRaw(key);
    return value ? std::optional(*value) : std::nullopt;
}

// Gives the indexes of the visible parts. Comparing the whole list proves both that the right part
// shows and that the others are hidden.
std::vector<int> shownOf(const std::vector<Ref<Node>>& parts) {
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(parts); ++i)
        if (parts[i]->isShown()) shown.push_back(i);
    return shown;
}

int soundsPlaying(CarDB_Input& car) {
    return static_cast<int>(std::ranges::count_if(car.node().allBelow<Speaker>(), &Speaker::isPlaying));
}

TEST(CarCatalogue, EveryCarStandsOnItsWheelsAndThreeAreAffordableAtFirst) {
    TestTrack track;
    std::vector<std::string> affordable;
    for (const CarRecord& record : carCatalogue()) {
        SCOPED_TRACE(record.Car_ID);
        // Affordable cars are gathered in catalogue order, and the final comparison depends on
        // that order.
        if (record.CarPrice <= 31500) affordable.push_back(record.Car_ID);
        EXPECT_EQ(record.ShowOnShop, record.Car_ID != "Simorgh");
        EXPECT_EQ(record.Bundle_ShopItemID, record.Car_ID == "Ghazal" ? "Bundle_Ghazal" : "");
        EXPECT_EQ(record.ListOfShopPaints.front(), record.Car_ShopMaterial->color);

        CarDB_Input& car = track.spawn(record.Car_ID);
        car.LoadCustomize_RandomValues();
        // Gives the car time to settle on its springs before heights are measured.
        runFor(1.5s);
        for (CardsUpgradeType stat : allUpgradeTypes) EXPECT_EQ(car.GetCarValueWithType(stat), record.baseValue(stat));
        // The ground's top is at height 0, so a wheel whose centre is one radius up is just
        // touching it.
        EXPECT_NEAR(car.node().find("wheelRearLeft")->worldPosition().y, car._carController->tuning().size.wheelRadius,
                    0.01);
        EXPECT_NEAR(car.node().find("groundShadow")->worldPosition().y, 0, 0.01);
        // The next car spawns at the same place, so this one has to go first.
        car.node().destroy();
    }
    EXPECT_THAT(affordable, ElementsAre("Gonjeshk", "Dorna", "Shotor"));
}

TEST(CarCatalogue, RefusesAHiddenFirstCarAndAnUnknownMaker) {
    const auto read = [](std::string fields) {
        // Hands back a callable because ThrowsMessage makes the call itself. The capture is by
        // value since the parameter is gone by the time the call is made.
        return [=] { readCarIdentity(Data::parse("[shop]\nname = 'A'\nprice = 5\n" + fields, "A.toml"), true); };
    };
    EXPECT_THAT(read("maker = 'kuhsar'\nhidden = true"), ThrowsMessage<FatalError>(HasSubstr("shop.hidden")));
    EXPECT_THAT(read("maker = 'nobody'"), ThrowsMessage<FatalError>(HasSubstr("shop.maker")));
}

TEST(CarLook, TheFirstLoadSavesTheFactoryLookAndTheSecondKeepsThePlate) {
    TestTrack track;
    CarDB_Input& car = track.spawn();
    const NumberPlates& plates = *car.node().findBelow<NumberPlates>();
    const PlateTexts factoryTexts = plates.texts();
    car.LoadCustomize_SavedValues(second);

    for (std::string part : {"_CarRim", "_CarSpoiler", "_CarHorn", "_CarFrontLight", "_CarRearLight"}) {
        EXPECT_EQ(stored(part + "Dorna1"), PrefValue(0)) << part;
        // The key ends with the copy number 1 followed by the part number 0, as in
        // _CarRimIsBuyedDorna10.
        EXPECT_EQ(stored(part + "IsBuyedDorna10"), PrefValue(2)) << part;
    }
    for (std::string axle : {"CarFront", "CarRear"}) {
        EXPECT_EQ(stored(axle + "_SuspentionDorna1"), PrefValue(0.25f));
        EXPECT_EQ(stored(axle + "_CamberDorna1"), PrefValue(0.f));
    }
    for (std::string key :
         {"BodyColor", "BodyColorReflection", "RimColor", "RimColorReflection", "WindowColor", "Plate"})
        EXPECT_TRUE(stored("_Car" + key + "Dorna1")) << key;
    // The first load saves the plate's body but not its digits. The second load therefore finds
    // none and has to leave the texts on the plate alone.
    EXPECT_FALSE(stored("_CarPlate_2NumDorna1"));

    car.LoadCustomize_SavedValues(second);
    EXPECT_EQ(plates.texts(), factoryTexts);
}

TEST(CarLook, EachCopyKeepsItsOwnLookAndALoadDropsPreviews) {
    TestTrack track;
    CarDB_Input &workshop = track.spawn(), &car = track.spawn("Dorna", {{5, 0, 0}});
    workshop.SetCarBodyColor_Save(first, {1, 0, 0, 1}, 0.8f);
    workshop.SetCarRim_Save(first, 3);
    workshop.SetCarRearCamber_Save(first, -7);
    workshop.SetCarPlateBody_Save(first, 2);
    workshop.SetCarPlateValue_Save(first, {"12", "b", "345", "67"});
    // Saving through one car must not repaint another of the same model that is already in the
    // scene.
    EXPECT_EQ(car.Car_DefaultMaterial->color, car.Car_ShopMaterial->color);

    const NumberPlates& plates = *car.node().findBelow<NumberPlates>();
    // A preview that is not saved. The load that follows puts spoiler 0 back.
    car.SetCarSpoiler(4);
    car.LoadCustomize_SavedValues(first);
    EXPECT_EQ(car.Car_DefaultMaterial->color, Color(1, 0, 0, 1));
    EXPECT_THAT(shownOf(car.RR_RimsInput), ElementsAre(3));
    EXPECT_THAT(shownOf(car.Spoilers_Input), ElementsAre(0));
    EXPECT_EQ(car._carController->wheels[RearRight].camber, -7);
    EXPECT_EQ(plates.texts(), (PlateTexts{"12", "b", "345", "67"}));
    EXPECT_TRUE(plates.hasCustomBody());

    car.SetCarPlateBody(0);
    EXPECT_FALSE(plates.hasCustomBody());
    // Previewing plate body 0 takes the custom body away, but the text keeps the colour that came
    // with plate 2. Loading the second copy brings in the colour of plate 0.
    EXPECT_EQ(plates.textColor(), car.ListOfPlate_Sprite[2]._TextColor);

    car.LoadCustomize_SavedValues(second);
    EXPECT_THAT(shownOf(car.RR_RimsInput), ElementsAre(0));
    EXPECT_NE(plates.texts().threeDigits, "345");
    EXPECT_EQ(plates.textColor(), car.ListOfPlate_Sprite[0]._TextColor);
}

TEST(CarLook, ADamagedSaveStillGivesACarThatStands) {
    TestTrack track;
    // Part numbers far beyond the lists, and one below zero, have to end up as part 0.
    for (std::string part : {"_CarRim", "_CarHorn", "_CarPlate", "_CarRearLight"}) prefs().setRaw(part + "Dorna0", 99);
    prefs().setRaw("_CarSpoilerDorna0", -1);
    // A weight upgrade of 40 percent leaves 0.6 of the base mass, so 100 taken at its word would
    // leave a car without mass. All four wheels must still rest on the ground at the end.
    prefs().setRaw("CarUpgradeDarsadDorna0Weight", 100.f);
    // Loading has to finish even with the largest possible last station.
    prefs().setRaw("L_MaxStation", std::numeric_limits<int>::max());
    // Saves the body colour without its reflection, which then has to come out as 0.
    SetColor(keys::carBodyColor(first), Color(1));

    CarDB_Input& car = track.spawn();
    car.LoadCustomize_SavedValues(first);
    car.LoadUpgrades_SavedValues(first);
    car.LoadLavazemi_SavedValue(first);
    runFor(1s);
    EXPECT_THAT(shownOf(car.FL_RimsInput), ElementsAre(0));
    EXPECT_THAT(shownOf(car.Spoilers_Input), ElementsAre(0));
    EXPECT_EQ(car.CurrentHornActiveID + car.CurrentPlateActiveID + car.Current_RLight_ActiveID, 0);
    EXPECT_EQ(car.Car_DefaultMaterial->reflection, 0);
    EXPECT_EQ(car._carController->wheelsOnGround(), 4);
}

TEST(CarAccessories, CardsAreFittedUpToTheLastStation) {
    TestTrack track;
    // Station 1 is left empty and is skipped. Station 4 holds a card but lies beyond the last
    // station, 3, so the turbo is not fitted. Naming std::pair once is enough for the compiler to
    // work out the type of the whole list.
    for (auto [station, card] : {std::pair{"0", "NosRGB"}, {"2", "Penu_Pro"}, {"3", "NosWhite"}, {"4", "Turbo"}}) {
        prefs().setRaw(fmt::format("L_InstalledCardStationDorna0{}", station), 2);
        prefs().setRaw(fmt::format("L_InstalledCardDorna0{}", station), card);
    }
    prefs().setRaw("L_MaxStation", 3);
    EXPECT_THAT(CarDB_Input::GetAll_LavazemiCardID(first), ElementsAre("NosRGB", "Penu_Pro", "NosWhite"));

    CarDB_Input& car = track.spawn();
    car.LoadLavazemi_SavedValue(first);
    const VehicleFeatures& has = car._carController->features;
    EXPECT_TRUE(has.useNOS && has.usePenumatic && !has.useTurbo);
    EXPECT_EQ(has.CurrentNosID, 2);
    EXPECT_EQ(has.CurrentPenuID, 1);
    EXPECT_EQ(car._carController->wheels[RearLeft].targetPosition, 0.5f);
}

TEST(CarAccessories, SmokeIsMadeOnceAndOnlyAtTheCarsOwnExhaust) {
    TestTrack track;
    CarDB_Input &car = track.spawn(), &pipeless = track.spawn("Homa", {{5, 0, 0}});
    car.SetDodza(true, 3);
    // Kept to compare with later, because further calls have to reuse these particles and not make
    // new ones.
    const Ref<Particles> smoke = car.CurrentDodza;
    runFor(1s);
    // A hue of 0.5 is cyan, halfway round the colour wheel from red.
    EXPECT_NEAR(toHsv(smoke->look.color).x, 0.5, 0.02);
    car.SetDodza(false, 1);
    runFor(0.5s);
    EXPECT_EQ(car.CurrentDodza, smoke);
    // The new colour is taken over even by a call that switches the smoke off.
    EXPECT_EQ(smoke->look.color, Color(1, 0, 0, 1));
    EXPECT_FALSE(smoke->isPlaying());

    pipeless.CarDodzaExhaust = nullptr;
    // Without an exhaust neither the first call nor a repeated one may create smoke.
    for (int call = 0; call < 2; ++call) pipeless.SetDodza(true, 0);
    EXPECT_FALSE(pipeless.CurrentDodza);
}

TEST(CarAccessories, AirSuspensionStopsAtItsLimitsAndTheDanceStopsWhenTold) {
    TestTrack track;
    CarDB_Input& car = track.spawn();
    // One text per button and one character per wheel: plus raises the wheel, minus lowers it and
    // a dot leaves it alone. Button 1, "--..", lowers wheels 0 and 1, while the last button moves
    // nothing.
    const std::array<std::string_view, 13> moves{"++..", "--..", "..++", "..--", "+...", ".+..", "-...",
                                                 ".-..", "..+.", "...+", "..-.", "...-", "...."};
    for (int button = 0; button < 13; ++button) {
        // Puts each wheel back to 0.2, otherwise a button would start from the limits that the one
        // before had reached.
        car.ResetPenumatic();
        // Enough calls to reach either limit, about 0.79 above and 0.04 below, and to go on
        // pushing against it.
        for (int frame = 0; frame < 300; ++frame) car.SetPenumatic(true, button);
        for (int wheel = 0; wheel < 4; ++wheel) {
            const char move = moves[button][wheel];
            EXPECT_NEAR(car.GetPenumatic(wheel), move == '+' ? 0.7913 : move == '-' ? 0.0387 : 0.2, 0.0014) << button;
        }
    }

    // A reference, so each later check reads the wheel's position at that moment.
    const float& target = car._carController->wheels[FrontLeft].targetPosition;
    // Starting twice must still leave a dance that a single stop ends, with the wheel back at 0.5.
    for (int call = 0; call < 2; ++call) car.SetCarDance(true);
    runFor(0.4s);
    EXPECT_NEAR(target, 0, 0.02);
    car.SetCarDance(false);
    runFor(0.3s);
    EXPECT_EQ(target, 0.5f);
}

TEST(CarUpgrades, StartFromTheBaseEachTime) {
    TestTrack track;
    CarDB_Input& car = track.spawn();
    // Raises everything first, to show that loading starts again from the base: the engine ends at
    // 1.1 times its base, not at 1.5 times 1.1. The brakes have no saved percentage and so return
    // to their base.
    car.LoadAllUpgrades_WithDarsad(50);
    for (auto [stat, percent] : {std::pair{"Engine", 10.f}, {"Gearbox", 20.f}, {"Weight", 40.f}})
        prefs().setRaw(fmt::format("CarUpgradeDarsadDorna0{}", stat), percent);
    car.LoadUpgrades_SavedValues(first);
    EXPECT_FLOAT_EQ(car.Get_MaxEngineTorque(), car._baseEngineTorque * 1.1f);
    EXPECT_FLOAT_EQ(car.Get_MaxSpeed(), car._baseMaxSpeed * 1.2f);
    EXPECT_FLOAT_EQ(car.Get_MaxBrake(), car._baseBrakeTorque);
    EXPECT_FLOAT_EQ(car.Get_MaxWeight(), car._baseMass * 0.6f);

    // Three steps of 5 percent of 200 make 30. A negative number of steps gives 0.
    EXPECT_FLOAT_EQ(CalcUpgarde_Darsad(200, 5, 3), 30);
    EXPECT_EQ(CalcUpgarde_Darsad(200, 5, -1), 0);
    EXPECT_EQ(GetCarValueWithTypeMaxim(225, CardsUpgradeType::Gearbox), 0.5f);
    EXPECT_EQ(car.GetCarValueWithType(CardsUpgradeType{4}), 0);
}

TEST(Fleet, PacksAndTestDrivesSwitchFuelAndDamageOff) {
    TestTrack track;
    track.spawn();
    for (std::string key : {"UnlimitedFuel", "IsFreeDriveMode", "UnlimitedDamage"}) {
        prefs().setRaw(key, 2);
        EXPECT_EQ(fleet().isDamageOff(), key == "UnlimitedDamage");
        EXPECT_EQ(fleet().isFuelFree(), key != "UnlimitedDamage");
        // Switches this key off again so that the next round sees the effect of its own key alone.
        prefs().setRaw(key, 3);
    }
}

TEST(CarEffects, OnlyNearCarsSoundAndMutingKeepsTheHorn) {
    TestTrack track;
    // The near car is 9 units from the player and the far one 99. Only the far one has to stay
    // silent with its engine running.
    CarDB_Input &player = track.spawn(), &near = track.spawn("Yuz", {{9, 0, 0}}),
                &far = track.spawn("Yuz", {{99, 0, 0}});
    fleet().activePlayerVehicle = player._carController;
    for (CarDB_Input* car : {&player, &near, &far}) car->_carController->engine.start();
    runFor(1s);
    EXPECT_EQ(soundsPlaying(player), 2);
    EXPECT_EQ(soundsPlaying(near), 2);
    EXPECT_EQ(soundsPlaying(far), 0);

    auto& manager = addToScene<AudioManager>();
    const Speaker& note = *player.node().find("sounds")->get<Speaker>();
    // Remembered before the throttle opens. With the volume at 0 the pitch must still follow the
    // engine, here to more than double.
    const float idlePitch = note.pitch;
    player._carController->input.throttle = 1;
    manager.Set_CarEngineAudioVolume(0);
    runFor(1s);
    EXPECT_GT(note.pitch, 2 * idlePitch);
    EXPECT_EQ(player.node().findBelow<CarSounds>()->maxEngineSoundVolume, 0);

    manager.Mute_CarAudioSource(player.node());
    player.PlayHorn(2);
    runFrames(2);
    // The one speaker still playing is the horn, which was started after the muting.
    EXPECT_EQ(soundsPlaying(player), 1);
    EXPECT_TRUE(player.Horn_AudioSource->isPlaying());
}

TEST(CarEffects, OnlyASlideLeavesMarksAndNitroBurnsWhileHeld) {
    TestTrack track;
    CarDB_Input& car = track.spawn();
    Vehicle& vehicle = *car._carController;
    car.LoadMultiplayerLavazemi_SavedValue("NosRed");
    vehicle.engine.start();
    vehicle.input = {.throttle = 1};
    runFor(2s);
    vehicle.input.boost = 1;
    runFor(1s);
    const Particles& flame = *car.node().find("nitroFlame")->get<Particles>();
    EXPECT_FALSE(flame.sprites().empty());

    vehicle.input = {};
    // Time for the flame to burn out and for marks from the hard acceleration to end. The next
    // half second, in which the car just rolls on, must add no more.
    runFor(0.5s);
    const int marks = SkidMarks::ofScene().pieceCount();
    runFor(0.5s);
    EXPECT_TRUE(flame.sprites().empty());
    EXPECT_EQ(SkidMarks::ofScene().pieceCount(), marks);
    vehicle.input = {.steer = 1, .handbrake = 1};
    runFor(1s);
    EXPECT_GT(SkidMarks::ofScene().pieceCount(), marks + 10);
}

TEST(CarEffects, DentsShowUntilTheRepair) {
    TestTrack track;
    CarDB_Input& car = track.spawn();
    const Model& body = *car.node().find("body")->get<Model>();
    const float nose = body.bounds().max.z;
    car._carController->damage.hit(DamageZone::Front, 40);
    // The dent shows in the model's bounds at once, before another frame runs. The repair is a
    // request, so frames are run before the nose is measured, and it must be back exactly where it
    // was.
    EXPECT_LT(body.bounds().max.z, nose - 0.05f);
    car._carController->damage.requestRepair();
    runFrames();
    EXPECT_EQ(body.bounds().max.z, nose);
}

TEST(CarEffects, PoliceStrobesTakeTurnsEachSecond) {
    TestTrack track;
    CarDB_Input& car = track.spawn();
    car.LoadMultiplayerLavazemi_SavedValue("Police_Siren");
    car._carController->lights.stepHeadLights();
    const Police_Light& strobes = *car.node().findBelow<Police_Light>();
    for (bool redsTurn : {true, false, true}) {
        // Looks 0.8 seconds into each second and then runs out the remaining 0.2. The samples fall
        // at 0.8, 1.8 and 2.8 seconds, when red, blue and red are lit in turn.
        runFor(0.8s);
        EXPECT_EQ(strobes.RedLights[0]->color.a > 0.2f, redsTurn);
        EXPECT_EQ(strobes.BlueLights[0]->color.a > 0.2f, !redsTurn);
        runFor(0.2s);
    }
}

}  // namespace
}  // namespace qv::test
