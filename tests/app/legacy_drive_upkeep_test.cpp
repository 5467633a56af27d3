// The older drive's fuel, gas stations, repair, position reset and in-game settings, on the real scene.
#include <gmock/gmock.h>

#include "app/legacy_game.h"
#include "engine/physics/trigger.h"
#include "engine/render/graphics_settings.h"
#include "engine/ui/inspection.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "legacy/driving/drive_adverts.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_setting_menu.h"
#include "legacy/driving/gas_station.h"
#include "legacy/driving/upkeep.h"
#include "legacy/menu/legacy_keys.h"
#include "play/playtest.h"
#include "support/captured_log.h"
#include "support/owned_car.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/vehicle.h"
#include "vehicle/vehicle_settings.h"

namespace qv::test {
namespace {

namespace tx = texts::legacy::drive;
using Keys = std::map<std::string, PrefValue>;

const CarCopy copy{"Gonjeshk", 0};  ///< Its tank holds 40 litres.
const auto tankKey = keys::legacy::carFuelTank(copy);
constexpr int coins = 1000;

/// Free drive in the older generation, unless `changes` say otherwise.
struct UpkeepDrive {
    // Merging keeps the entries already in `changes`, so a test's own value wins over these
    // defaults: {"GameMode", ...} from a test stays, and a missing one becomes 1. The keys and
    // then `beforeTheDrive` come before the load, since the scene reads them as it starts; a hook
    // may therefore remove or replace what the keys wrote.
    explicit UpkeepDrive(Keys changes = {}, const std::function<void()>& beforeTheDrive = {})
        : game({.game{.legacy = true}}) {
        game.start();
        game.settle();
        ownCar(copy.Car_ID);
        changes.merge(Keys{{"GameMode", 1}, {"MyCurrentCar_PosId", 0}, {"QvCoin", coins}});
        for (const auto& [key, value] : changes) prefs().setRaw(key, value);
        if (beforeTheDrive) beforeTheDrive();
        game.load(sceneNames::legacyDriving);
        game.settle();
        game.runFor(0.5s);
    }

    // The manager and the car are looked up on each call instead of being kept, so they exist once
    // the driving scene has been loaded and not before.
    GameplayManager& hub() const { return *world().find<GameplayManager>(); }
    Vehicle& car() const { return *hub().playerVehicle(); }
    CarEngine& engine() const { return car().engine; }
    void fuel(LegacyFuelCode code) { hub().CarEndFuelSystem_Manager(static_cast<int>(code)); }
    void station(LegacyStationCode code) { hub().GasStationFuel_Manager(static_cast<int>(code)); }
    void repair(LegacyRepairCode code) { hub().CarDamageSystem_Manager(static_cast<int>(code)); }
    // The qualified name is needed, as the member's own name hides the free function. Taking a
    // toast also removes it, so a second call tells whether a new one has come up since.
    std::string takeToast() const { return test::takeToast(*hub().NotificationManager_Script); }
    // A held car has all three axes frozen; a body with just one or two frozen does not count.
    bool isFrozen() const { return car().body().frozen() == FrozenAxes{true, true, true}; }

    // Declared before the game, so it is built before the game starts and outlives it.
    CapturedLog log;
    play::Playtest game;
};

TEST(LegacyFuel, AnEmptyTankHoldsTheCarUntilFuelIsBoughtByTheFifth) {
    // The 0.1 litre of tolerance below leaves room for what the running engine burns while the
    // scene settles.
    UpkeepDrive drive({{tankKey.name, 0.5f}});
    GameplayManager& hub = drive.hub();
    EXPECT_NEAR(drive.engine().fuelTank, 0.5f, 0.1f) << "the tank is the copy's";
    // Emptying the tank by hand and calling the check directly reaches the end of the fuel without
    // driving the car dry.
    drive.engine().fuelTank = 0;
    hub.CarFuelSystem_Check();
    EXPECT_TRUE(hub.fuel.FuelEnded);
    EXPECT_TRUE(drive.isFrozen());
    EXPECT_FALSE(hub.fuel.FuelEndMenu_BackBtn->isShown());
    // Leaving is refused while the tank is still empty: the back button is hidden, and the command
    // sent past it must change nothing either.
    drive.fuel(LegacyFuelCode::Leave);
    EXPECT_TRUE(hub.fuel.FuelEnded) << "no way out before a purchase";

    drive.fuel(LegacyFuelCode::Buy);
    EXPECT_EQ(prefs().get(keys::legacyCoins), coins - hub.fuel.End_Fuel_Price);
    // A purchase adds a fifth of the 40 litre tank, so 0 becomes 8, and the saved tank is written
    // in the same step and not left to the next timed save.
    EXPECT_FLOAT_EQ(drive.engine().fuelTank, 8);
    EXPECT_FLOAT_EQ(prefs().get(tankKey), 8);
    EXPECT_TRUE(hub.fuel.FuelEndMenu_BackBtn->isShown());
    drive.fuel(LegacyFuelCode::Leave);
    EXPECT_FALSE(hub.fuel.FuelEnded);
    EXPECT_FALSE(drive.isFrozen());
    EXPECT_TRUE(drive.engine().engineRunning);

    // The second round ends the fuel again to try the other way out, where the reward takes the
    // place of a purchase and must bring the back button up as well.
    drive.engine().fuelTank = 0;
    hub.CarFuelSystem_Check();
    hub.fuel.FuelAdverts->RewardedAd_Collect(legacyFuelRewards::fuelEnd);
    EXPECT_FLOAT_EQ(drive.engine().fuelTank, 40) << "an advert watched to its end fills the tank";
    EXPECT_TRUE(hub.fuel.FuelEndMenu_BackBtn->isShown());
    drive.fuel(LegacyFuelCode::Leave);
    EXPECT_FALSE(hub.fuel.FuelEnded);

    // The eight litres are added whole and not cut at the tank's size, so 36 becomes 44, while a
    // tank already at 40 sells nothing. The last row has room in the tank but 50 coins, less than
    // the price, so it stays at 20.
    const struct {
        float litres;
        int coins;
        float after;
        std::string toast;
    } sales[] = {{36, coins, 44, ""}, {40, coins, 40, tx::tankIsFull.str()}, {20, 50, 20, texts::tooFewCoins.str()}};
    for (const auto& sale : sales) {
        prefs().set(keys::legacyCoins, sale.coins);
        drive.engine().fuelTank = sale.litres;
        prefs().set(tankKey, sale.litres);
        // Throws away a toast left by the row before, which would otherwise be read as this sale's
        // answer.
        drive.takeToast();
        drive.fuel(LegacyFuelCode::Buy);
        EXPECT_FLOAT_EQ(drive.engine().fuelTank, sale.after) << sale.litres;
        EXPECT_EQ(drive.takeToast(), sale.toast) << sale.litres;
    }
}

TEST(LegacyFuel, TheHudMenuOpensWithTheEngineOffAndAnAdvertFillsTheTank) {
    UpkeepDrive drive({{tankKey.name, 10.f}});
    GameplayManager& hub = drive.hub();
    // With the engine running the command answers with a toast in place of the menu, so the same
    // command is sent twice, on either side of stopping the engine.
    drive.fuel(LegacyFuelCode::OpenFromHud);
    EXPECT_EQ(drive.takeToast(), tx::turnTheCarOff.str());
    drive.engine().stop();
    drive.fuel(LegacyFuelCode::OpenFromHud);
    EXPECT_TRUE(hub.fuel.FuelEndMenu_BackBtn->isShown());
    // Ten litres of forty fill a quarter of the menu's picture; this one runs straight from zero,
    // unlike the gauge on the map.
    EXPECT_NEAR(hub.fuel.End_FuelFill_Img->fill(), 0.25f, 0.01f);

    drive.fuel(LegacyFuelCode::Advert);
    EXPECT_EQ(prefs().get(keys::legacy::fuelAdvertAsker), 0);
    // Calling the reward directly stands for an advert watched to its end. It must fill both the
    // engine's tank and the saved one.
    hub.fuel.FuelAdverts->RewardedAd_Collect(legacyFuelRewards::fuelEnd);
    EXPECT_FLOAT_EQ(drive.engine().fuelTank, 40);
    EXPECT_FLOAT_EQ(prefs().get(tankKey), 40);
    // The tank has just been filled, so asking for another advert is refused with the toast of a
    // full tank.
    drive.fuel(LegacyFuelCode::Advert);
    EXPECT_EQ(drive.takeToast(), tx::tankIsFull.str());
}

TEST(LegacyFuel, TheGaugeShowsAThirdForAnAlmostEmptyTankAndFreeDriveSavesWhatIsBurnt) {
    UpkeepDrive drive;
    GameplayManager& hub = drive.hub();
    EXPECT_NEAR(prefs().get(tankKey), 40, 0.1f) << "a missing tank is a full one";
    // The fills lie on a line from 0.37 at empty to 1 at full: 20 litres give 0.37 + 0.63 * 20 /
    // 40 = 0.685. An overfilled tank of 60 stays at 1 on the gauge, yet all 60 litres are saved.
    const struct { float litres, fill; } cases[] = {{40, 1}, {20, 0.685f}, {0.01f, 0.37f}, {60, 1}};
    for (const auto& c : cases) {
        drive.engine().fuelTank = c.litres;
        hub.fuel.nextFuelSave_ = {};  // As when a second has passed since the last save.
        hub.CarFuelSystem_Check();
        EXPECT_NEAR(hub.fuel.MapFuelFill_Img->fill(), c.fill, 0.001f) << c.litres;
        EXPECT_FLOAT_EQ(prefs().get(tankKey), c.litres);
    }
    // Every change of the save is flushed to disk at the end of its frame, so the burn is saved once a second.
    drive.engine().fuelTank = 10;
    // The loop's last check saved 60 and started the wait for the next save, so this check must
    // leave the saved 60 alone although the tank now holds 10.
    hub.CarFuelSystem_Check();
    EXPECT_FLOAT_EQ(prefs().get(tankKey), 60);
    // A tenth of a second past the interval lets the timed save happen; the tolerance covers the
    // fuel burnt meanwhile.
    drive.game.runFor(upkeep::fuelSaveInterval + 0.1s);
    EXPECT_NEAR(prefs().get(tankKey), 10, 0.1f);
}

TEST(LegacyFuel, UnlimitedFuelAndTestDrivesLeaveTheCopysTankAlone) {
    // Both rows start with 5 litres saved and then put 30 in the engine. Unlimited fuel leaves a
    // full 40 in the save and hides the fuel button; a test drive keeps the 5 and shows the
    // button. In neither may the 30 reach the save.
    const struct {
        Keys keys;
        float saved;
        bool buttonShown;
    } cases[] = {{{{"UnlimitedFuel", 2}}, 40, false},
                 {{{"IsFreeDriveMode", 2}, {"FreeDrive_CarID", "Gonjeshk"}}, 5, true}};
    for (const auto& c : cases) {
        Keys keys = c.keys;
        keys[tankKey.name] = 5.f;
        UpkeepDrive drive(keys);
        GameplayManager& hub = drive.hub();
        EXPECT_EQ(hub.fuel.UIFuelMenuBtn->isShown(), c.buttonShown);
        prefs().remove(keys::isTestDrive);  // As the end of a test drive does, while its car is still on the road.
        drive.engine().fuelTank = 30;
        hub.CarFuelSystem_Check();
        // Loading follows the check on purpose, so that neither command can carry the 30 litres
        // into the copy's tank.
        drive.fuel(LegacyFuelCode::Load);
        EXPECT_FLOAT_EQ(prefs().get(tankKey), c.saved);
    }
}

TEST(LegacyFuel, ATestDriveOfAModelThePlayerOwnsSavesNothingToTheOwnCopysTank) {
    // The test drive's car is the very model whose copy is owned, so both would share one tank key
    // if the drive were not told apart. Here the frames themselves run past the save interval,
    // with no direct call to the check.
    UpkeepDrive drive({{tankKey.name, 5.f}, {"IsFreeDriveMode", 2}, {"FreeDrive_CarID", copy.Car_ID}});
    drive.engine().fuelTank = 30;
    drive.game.runFor(upkeep::fuelSaveInterval + 0.1s);
    EXPECT_FLOAT_EQ(prefs().get(tankKey), 5);
}

TEST(LegacyFuel, GasWithTheEngineOffSaysToStartTheCarOnceAPress) {
    UpkeepDrive drive;
    drive.game.hold({Key::Up}, 0.5s);
    EXPECT_EQ(drive.takeToast(), "") << "the engine runs";
    drive.engine().stop();
    // The key is held for a full second, yet one toast is expected: the toast is taken after the
    // hold, and the next 0.2 seconds without the key must bring no other. A new press then earns a
    // new toast.
    drive.game.hold({Key::Up}, 1s);
    EXPECT_EQ(drive.takeToast(), texts::startTheCar.str());
    drive.game.runFor(0.2s);
    EXPECT_EQ(drive.takeToast(), "") << "once a press";
    drive.game.hold({Key::Up}, 0.2s);
    EXPECT_EQ(drive.takeToast(), texts::startTheCar.str());
}

TEST(LegacyGasStation, ServesACarThatStopsItsEngineOnTheForecourtOncePerStop) {
    UpkeepDrive drive({{tankKey.name, 10.f}});
    GameplayManager& hub = drive.hub();
    const Pose road = drive.car().node().worldPose();
    // Multiplying by (1, 0, 1) drops the station's own height; the car is then set down 0.3 above
    // zero and falls the last bit onto its wheels.
    const Vec3 forecourt = world().find<GasStation_Manager>()->node().worldPosition() * Vec3(1, 0, 1);
    drive.car().placeAt({forecourt + Vec3(0, 0.3f, 0), facing(axis::right)});
    // The hint comes up at once and again every three seconds while the engine runs. Taking the
    // first after 0.2 seconds clears it, so the toast found after another 3.0 must be a repeat.
    for (const Seconds pause : {0.2s, 3.0s}) {
        drive.game.runFor(pause);
        EXPECT_EQ(drive.takeToast(), texts::switchOffToRefuel.str());
    }
    drive.engine().stop();
    drive.game.runFor(0.3s);
    EXPECT_TRUE(hub.fuel.InGasStationMenu);
    EXPECT_TRUE(drive.isFrozen());
    EXPECT_TRUE(hub.fuel.GasStationEndMenu_BackBtn->isShown());
    // Asked while the menu is up, as the list is made from what is on the screen at that moment.
    EXPECT_THAT(untidy(), testing::Not(testing::Contains(testing::HasSubstr("gasStationMenu"))));

    drive.station(LegacyStationCode::Buy);
    EXPECT_EQ(prefs().get(keys::legacyCoins), coins - hub.fuel.GasStation_Price);
    // Ten litres plus the eight bought; the tolerance is for what the engine burnt before it was
    // stopped.
    EXPECT_NEAR(drive.engine().fuelTank, 18, 0.1f);
    drive.station(LegacyStationCode::Leave);
    EXPECT_TRUE(drive.engine().engineRunning);
    EXPECT_FALSE(drive.isFrozen());
    // The car has not left the forecourt since the menu closed, so stopping the engine again must
    // not open it a second time.
    drive.engine().stop();
    drive.game.runFor(0.5s);
    EXPECT_FALSE(drive.isFrozen()) << "the menu opens once a stop";

    drive.car().placeAt(road);
    drive.takeToast();
    // Longer than the three seconds between hints, so a station that still took the car for a
    // customer would have spoken by now.
    drive.game.runFor(3.2s);
    EXPECT_TRUE(drive.takeToast().empty());
}

TEST(LegacyGasStation, LeavesATankThatRanDryOnTheForecourtToTheFuelEndMenu) {
    UpkeepDrive drive({{tankKey.name, 10.f}});
    GameplayManager& hub = drive.hub();
    const Vec3 forecourt = world().find<GasStation_Manager>()->node().worldPosition() * Vec3(1, 0, 1);
    drive.car().placeAt({forecourt + Vec3(0, 0.3f, 0), facing(axis::right)});
    // An empty tank and a stopped engine on the forecourt meet the conditions of both menus at
    // once. The end of the fuel has to win, as two open menus would both hold the car.
    drive.engine().fuelTank = 0;
    drive.engine().stop();
    drive.game.runFor(1s);
    EXPECT_TRUE(hub.fuel.FuelEnded);
    EXPECT_FALSE(hub.fuel.InGasStationMenu);
    EXPECT_FALSE(world().scene().find("gasStationMenu")->isShown()) << "one menu at a time";
    EXPECT_TRUE(world().scene().find("fuelEndMenu")->isShown());
}

TEST(LegacyGasStation, WithUnlimitedFuelOnlyTellsSo) {
    UpkeepDrive drive({{"UnlimitedFuel", 2}});
    const Vec3 forecourt = world().find<GasStation_Manager>()->node().worldPosition() * Vec3(1, 0, 1);
    drive.car().placeAt({forecourt + Vec3(0, 0.3f, 0), facing(axis::right)});
    drive.game.runFor(0.2s);
    EXPECT_EQ(drive.takeToast(), tx::usingUnlimitedFuel.str());
    drive.game.runFor(1s);
    // The first toast was taken away, so an empty screen one second later shows that the hint is
    // waiting out its pause.
    EXPECT_TRUE(drive.takeToast().empty()) << "at most every three seconds";
    // Stopping the engine is what opens the menu for an ordinary car; with unlimited fuel the car
    // must stay free to drive.
    drive.engine().stop();
    drive.game.runFor(3s);
    EXPECT_FALSE(drive.hub().fuel.InGasStationMenu);
    EXPECT_FALSE(drive.isFrozen());
}

TEST(LegacyGasStation, IsOpenAndSignedOnlyInFreeDrive) {
    for (const GameMode mode : {GameMode::FreeDrive, GameMode::Multiplayer}) {
        SCOPED_TRACE(static_cast<int>(mode));
        UpkeepDrive drive({{"GameMode", static_cast<int>(mode)}});
        const std::vector<GasStation_Manager*> stations = world().scene().allBelow<GasStation_Manager>();
        // Without a station the loop below would check nothing and the test would pass.
        ASSERT_FALSE(stations.empty());
        const bool isOpen = mode == GameMode::FreeDrive;
        for (const GasStation_Manager* station : stations) {
            // The trigger is what notices a car on the forecourt, so switching it off closes the
            // station in other modes while the node stays in the scene.
            EXPECT_EQ(station->node().get<Trigger>()->isEnabled(), isOpen);
            EXPECT_EQ(station->GasSation_Icon->isLive(), isOpen) << "the sign, and its mark on the map";
        }
    }
}

TEST(LegacyRepair, IsSoldOnlyForADamagedCarAndCoinsEnough) {
    UpkeepDrive drive;
    GameplayManager& hub = drive.hub();
    drive.repair(LegacyRepairCode::Buy);
    EXPECT_EQ(drive.takeToast(), tx::noRepairNeeded.str());

    drive.car().damage.hit(DamageZone::Front, 20);
    // One coin below the price is the largest balance that must still be refused, and the damage
    // has to stay as it was.
    prefs().set(keys::legacyCoins, hub.repair.CarDamage_Price - 1);
    drive.repair(LegacyRepairCode::Buy);
    EXPECT_EQ(drive.takeToast(), texts::tooFewCoins.str());
    EXPECT_FALSE(drive.car().damage.isRepaired());

    prefs().set(keys::legacyCoins, coins);
    // Opening the menu writes the current price on it, so the text is compared after this command
    // and before buying.
    drive.repair(LegacyRepairCode::Open);
    EXPECT_EQ(hub.repair.CarDamagePriceText->text(), std::to_string(hub.repair.CarDamage_Price));
    drive.repair(LegacyRepairCode::Buy);
    EXPECT_EQ(drive.takeToast(), texts::carRepaired.str());
    drive.game.runFor(0.1s);
    EXPECT_TRUE(drive.car().damage.isRepaired());
    EXPECT_EQ(prefs().get(keys::legacyCoins), coins - hub.repair.CarDamage_Price);
}

TEST(LegacyPositionReset, StandsTheCarUprightAtItsResetPointFacingItsOwnWay) {
    UpkeepDrive drive;
    GameplayManager& hub = drive.hub();
    const Pose start = drive.car().node().worldPose();
    // The car drops 0.3 onto the road, which stays within the half unit allowed below; a reset
    // would move it by about 28.
    const Vec3 away = start.position + Vec3(20, 0.3f, 20);
    drive.car().placeAt({away, start.rotation});
    hub.playerCarDb()->ResetPos_Location = {};
    hub.ResetCarPosition();
    drive.game.runFor(1s);
    EXPECT_LT(glm::distance(drive.car().node().worldPosition(), away), 0.5f) << "no reset zone has set a point";

    Node& point = world().scene().addChild("point");
    point.setWorldPose(start);
    hub.playerCarDb()->ResetPos_Location = point;
    // Expects the car at the reset point after two seconds, by when the black screen must be gone
    // again. A dot product above 0.99 allows about eight degrees of error, both for the heading
    // and for standing upright.
    const auto expectBackAtStart = [&](Vec3 heading) {
        drive.game.runFor(2s);
        EXPECT_LT(glm::distance(drive.car().node().worldPosition(), start.position), 0.5f);
        EXPECT_GT(glm::dot(drive.car().node().forward(), heading), 0.99f);
        EXPECT_GT((drive.car().node().worldRotation() * axis::up).y, 0.99f);
        EXPECT_FALSE(hub.positionReset.BlackScreenDelayAnim->node().isShown());
    };
    // Tipped over, pitched and in the air, so that the reset has a place, a tilt and a heading to
    // sort out.
    drive.car().placeAt({start.position + Vec3(20, 3, 20), fromEuler({20, 70, 180})});
    drive.game.runFrame();
    // The heading is flattened onto the ground because the reset car stands level. Compared with
    // the pitched direction, 20 degrees off, the dot product would be about 0.94 and fail the 0.99
    // limit.
    const Vec3 heading = glm::normalize(drive.car().node().forward() * Vec3(1, 0, 1));
    hub.ResetPosition_Btn();
    expectBackAtStart(heading);
    EXPECT_FALSE(hub.positionReset.ResetPositionBtn->findBelow<Button>()->isUsable());
    // The button is still locked after the two seconds above and must be back after 5.5 in all.
    drive.game.runFor(3.5s);
    EXPECT_TRUE(hub.positionReset.ResetPositionBtn->findBelow<Button>()->isUsable());

    // No button is pressed here: a car that has fallen this far below the road is brought back by
    // itself, keeping the heading it fell with.
    drive.car().placeAt({{0, -150, 0}, start.rotation});
    expectBackAtStart(start.rotation * axis::forward);

    // The mode is changed while the scene runs, so the refusal shows that the button reads it at
    // the press and not once at the start.
    prefs().set(keys::gameMode, GameMode::Parking);
    hub.ResetPosition_Btn();
    EXPECT_EQ(drive.takeToast(), tx::resetOnlyInFreeDrive.str());
}

TEST(LegacyDriveSettings, TheSceneStartWritesAndAppliesEveryChoice) {
    const std::vector<std::string> keysOfChoices = {
        "SpeedUnit_Type",      "ShowFPS_Type",        "TrafficSystem_Type",   "Minimap_Type",
        "CameraDistanceValue", "CurrentQuality_Type", "CurrentParticle_Type", "CurrentSkidmark_Type",
        "CurrentSteer_Type",   "GearMode_Type",       "GasMode_Type",         "MusicAudioVolume",
        "SFxAudioVolume",      "BgSFXAudioVolume"};
    // The choices are removed after the fixture has written its keys and before the load, so each
    // value found later was put there by the scene's start. The ambience volume is set after the
    // removals and must survive as 0.3, shown as 30 on the menu.
    UpkeepDrive drive({}, [&] {
        for (const std::string& key : keysOfChoices) prefs().remove(PrefKey<int>{key});
        prefs().set(keys::ambienceVolume, 0.3f);
        // Starts as the opposite of the default, so finding it false afterwards proves that the
        // choice was applied and not just stored.
        vehicleSettings().skidMarks = true;
    });
    const Keys written = {{"SpeedUnit_Type", 1},       {"ShowFPS_Type", 1},           {"TrafficSystem_Type", 0},
                          {"Minimap_Type", 0},         {"CameraDistanceValue", 6.8f}, {"CurrentQuality_Type", 1},
                          {"CurrentParticle_Type", 0}, {"CurrentSkidmark_Type", 0},   {"CurrentSteer_Type", 0},
                          {"GearMode_Type", 0},        {"GasMode_Type", 0},           {"MusicAudioVolume", 1.f},
                          {"SFxAudioVolume", 1.f},     {"BgSFXAudioVolume", 0.3f}};
    for (const auto& [key, value] : written) {
        const PrefValue* stored = prefs().findRaw(key);
        // A missing key ends the test here, as the next line reads through the pointer.
        ASSERT_TRUE(stored) << key;
        EXPECT_EQ(*stored, value) << key;
    }
    EXPECT_FALSE(vehicleSettings().skidMarks);
    EXPECT_FALSE(graphics().particles);
    EXPECT_FLOAT_EQ(drive.hub().Current_ChaseCamera->distance, 6.8f);
    Game_SettingMenu& menu = *drive.hub().GSettingMenu_Script;
    EXPECT_EQ(menu.BG_Audio_type.Title->text(), "30");

    // Options 3 and 7 both give tilt steering. Button steering, the default, comes last, so that
    // it too is seen as a change.
    const struct {
        int option;
        SteeringMode mode;
    } steering[] = {
        {1, SteeringMode::Wheel}, {3, SteeringMode::Tilt}, {7, SteeringMode::Tilt}, {0, SteeringMode::Buttons}};
    for (const auto& c : steering) {
        menu.SetSteerTypeBTn(c.option);
        EXPECT_EQ(drive.hub().MobileButtons_Script->steeringMode(), c.mode) << c.option;
    }
    menu.SpeedUnitTypeBtn(0);
    menu.SetSkidmark_StstemTypeBTn(1);
    // The dashboard is arranged by hand because no frame runs between the choice and the reading
    // of its unit.
    drive.hub().Current_UIDashboard->arrange();
    EXPECT_EQ(drive.hub().Current_UIDashboard->unit->text(), "mph");
    EXPECT_TRUE(vehicleSettings().skidMarks);

    // Stopped time stands for the pause in which the settings are open; closing them must set it
    // running again.
    world().timeScale = 0;
    menu.Setting_Manager(1);
    EXPECT_EQ(world().timeScale, 1) << "closing goes back to the road";
}

}  // namespace
}  // namespace qv::test
