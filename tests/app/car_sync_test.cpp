/*
 * Plays short matches and checks that each player's copy of a car looks, sounds and moves as its
 * owner has it. inMatch() runs the same function for every seat, so a test branches on me.seat
 * where the players differ, and meet() and comparePlaces() keep them in step. The entrants table
 * is both what each player saves before entering and what the others must see. The later tests go
 * below that: single samples, senseless commands, and packets and bytes written by hand.
 */
#include <gmock/gmock.h>

#include "driving/hub/gplay_manager.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/net/packets.h"
#include "engine/render/particles.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "lan/rooms/simple_room_manager.h"
#include "lan/sync/player_sync_network_data.h"
#include "play/match.h"
#include "support/lossy_relay.h"
#include "vehicle/controls/driving_keys.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

using play::MatchPlayer;

/// What fails in another process is printed there, and fails the match.
void inMatch(int playerCount, const std::function<void(MatchPlayer&)>& play, bool realTime = false) {
    setPrintedLogLevel(LogLevel::Warning);
    play::playMatch(playerCount, {.realTime = realTime}, [&](MatchPlayer& me) {
        play(me);
        // A failed expectation is known only to the process it happened in. The exception turns it
        // into a failure of that player, which playMatch() can pass on.
        if (testing::Test::HasFailure()) throw play::Failure("an expectation did not hold");
    });
}

// One row for each seat. The rows differ in every value so that a car which shows another's look,
// or none, is noticed; part 0 and the empty plate stand for a car left as it came.
struct Entrant {
    const char* Car_ID;
    Color paint, rimPaint;
    int part;  ///< Its rim, spoiler, horn, plate and lights; also how often it steps its head lights.
    const char* smokeCard;
    Color smoke;
    PlateValue plate;
    float engineUpgrade;

    CarCopy copy() const { return {Car_ID, 1}; }
};

// White is the variables' own default, and so never arrives as a change.
const Entrant entrants[]{
    {"Gonjeshk", {1, 1, 1, 1}, {1, 0.5f, 0, 1}, 1, "DodzaRed", {1, 0, 0, 1}, {"11", "ب", "111", "10"}, 0},
    {"Palang", {0.8f, 0, 0, 1}, {1, 1, 1, 1}, 2, "DodzaBlue", {0, 0, 1, 1}, {"22", "د", "222", "20"}, 25},
    {"Homa", {0, 0.3f, 1, 1}, {0, 1, 0, 1}, 0, "Dodza", {1, 1, 1, 1}, {}, 50},
};

// Everything must be saved before enter(), since the car takes its look from the saved values as
// it joins. Seat 1, for instance, gets part 2 for its rim, spoiler, horn, lights and plate, and 25
// percent on its engine.
void enterAsEntrant(MatchPlayer& me) {
    const Entrant& own = entrants[me.seat];
    const CarCopy copy = own.copy();
    prefs().set(keys::currentCarPosId, copy.Car_PosId);
    SetColor(keys::carBodyColor(copy), own.paint);
    SetColor(keys::carRimColor(copy), own.rimPaint);
    SetColor(keys::carWindowColor(copy), {0, 0, 0, 0.7f});
    for (const auto& part : {keys::carRim, keys::carSpoiler, keys::carHorn, keys::carFrontLight, keys::carRearLight})
        prefs().set(part.fitted(copy), own.part);
    prefs().set(keys::carPlate(copy), own.part);
    prefs().set(keys::carPlate2Num(copy), own.plate.City_2Num);
    prefs().set(keys::carPlateCityChar(copy), own.plate.City_Char);
    prefs().set(keys::carPlate3Num(copy), own.plate.City_3Num);
    prefs().set(keys::carPlateCityNum(copy), own.plate.City_Num);
    prefs().set(keys::carRearCamber(copy), -5);
    prefs().set(keys::carUpgradeDarsad(copy, CardsUpgradeType::Engine), own.engineUpgrade);
    // The smoke card has to be installed in a station to give the car its smoke; expectLook()
    // checks this through useDodza.
    prefs().set(keys::stationFilled(copy, 0), Flag::Yes);
    prefs().set(keys::installedCard(copy, 0), own.smokeCard);
    me.enter(own.Car_ID);
}

void expectLook(const CarDB_Input& car, const Entrant& owner) {
    SCOPED_TRACE(owner.Car_ID);
    EXPECT_EQ(car.Car_DefaultMaterial->color, owner.paint);
    EXPECT_EQ(car.CarRim_DefaultMaterial->color, owner.rimPaint);
    EXPECT_EQ(car.CarWindow_DefaultMaterial->color, Color(0, 0, 0, 0.7f));
    EXPECT_THAT((std::array{car.CurrentRimActiveID, car.CurrentSpoilerActiveID, car.CurrentHornActiveID,
                            car.CurrentPlateActiveID, car.Current_FLight_ActiveID, car.Current_RLight_ActiveID}),
                testing::Each(owner.part));
    const CarPlate_Input& plate = *car.Plates_Input.front();
    // An owner who never set a plate has four empty values, and the car must then show its factory
    // plate and not a blank one.
    EXPECT_EQ(plate.value(), owner.plate == PlateValue{} ? plate.factoryValue : owner.plate);
    EXPECT_EQ(car._carController->wheels[RearLeft].camber, -5);
    EXPECT_TRUE(car._carController->features.useDodza);
    // An upgrade of 25 percent must give 1.25 times the base torque, on the owner's car and on the
    // copies alike.
    EXPECT_FLOAT_EQ(car.Get_MaxEngineTorque(), car._baseEngineTorque * (1 + owner.engineUpgrade / 100));
}

bool hasHooted(const CarDB_Input& car, int horn) {
    return car.Horn_AudioSource->clip() == car.Horn_Input[horn] && car.Horn_AudioSource->time() > 0s;
}

// The pointer is tested first because a car has no smoke effect until one has been set.
bool isSmoking(const CarDB_Input& car) {
    return car.CurrentDodza && car.CurrentDodza->isPlaying();
}

Vec3 placeOf(const PlayerSync_NetworkData& car) {
    return car.carController.body().pose().position;
}

// Each player shows everything on its own car first and then looks at every car, its own included.
// The horn, smoke and lights are awaited, because they arrive some time after the keys were
// pressed; the look is checked after them.
void showAndSeeEverything(MatchPlayer& me) {
    me.game.runFor(1s);  // The controls slide in.
    // Seat 1 presses twice and ends at the low beam, seat 0 once for a lower step, seat 2 not at
    // all and stays dark. The checks on anyOn() and lowBeamHeadLightsOn below follow from this.
    for (int step = 0; step < entrants[me.seat].part; ++step) me.game.hold({drivingKeys::headLights.front()}, 0s);
    me.game.hold({drivingKeys::hazard.front()}, 0s);
    me.game.hold({drivingKeys::horn.front()}, 0s);
    // Injected without a release, unlike the keys above, so the smoke goes on until it is let go
    // after the meeting.
    input().inject(KeyEvent{drivingKeys::smoke.front(), true});
    for (int seat = 0; seat < me.playerCount; ++seat) {
        const Entrant& owner = entrants[seat];
        const CarDB_Input& car = me.car(seat).CarDBInput;
        const Vehicle& vehicle = *car._carController;
        me.until("the horn", [&] { return hasHooted(car, owner.part); });
        me.until("the smoke", [&] { return isSmoking(car); });
        me.until("the lights", [&] { return vehicle.lights.indicatorsOn == Indicators::All; });
        expectLook(car, owner);
        // The conversion to Vec3 drops the alpha, so only the red, green and blue are compared.
        EXPECT_EQ(Vec3(car.CurrentDodza->look.color), Vec3(owner.smoke));
        EXPECT_EQ(vehicle.lights.anyOn(), owner.part > 0);
        EXPECT_EQ(vehicle.lights.lowBeamHeadLightsOn, owner.part == 2);
        EXPECT_EQ(vehicle.takesPlayerInput(), seat == me.seat);
        EXPECT_EQ(world().find<GPlay_Manager>()->PlayerCar.get() == &car.node(), seat == me.seat);
        EXPECT_TRUE(vehicle.engine.engineRunning);
        EXPECT_FALSE(vehicle.damage.useDamage);
        EXPECT_THAT(car.Horn_AudioSource->range, testing::Optional(testing::Field(&SoundRange::maxDistance, 40)))
            << "among players a horn is heard where it is, fading out with distance";
    }
    // Nobody may release the smoke before everybody has seen it; a slower player would otherwise
    // wait for smoke that has already ended.
    me.meet();
    input().inject(KeyEvent{drivingKeys::smoke.front(), false});
    for (int seat = 0; seat < me.playerCount; ++seat)
        me.until("the smoke to end", [&] { return !isSmoking(me.car(seat).CarDBInput); });
}

// Both conditions are needed: a copy may pass through the right place while still moving, or stand
// still for a moment in the wrong one.
void awaitSettling(MatchPlayer& me, int seat, Vec3 place) {
    const PlayerSync_NetworkData& car = me.car(seat);
    me.until("a car to settle where its owner has stopped",
             [&] { return glm::distance(placeOf(car), place) < 0.5f && car.carController.speed() < 1; });
}

void driveAndStop(MatchPlayer& me) {
    const PlayerSync_NetworkData& own = me.car(me.seat);
    const Vec3 start = placeOf(own);
    input().inject(KeyEvent{drivingKeys::throttle.front(), true});
    me.until("the car to drive off", [&] { return glm::distance(placeOf(own), start) > 8; });
    input().inject(KeyEvent{drivingKeys::throttle.front(), false});
    input().inject(KeyEvent{drivingKeys::handbrake.front(), true});
    // The places are exchanged only after every car has almost stopped. Taken earlier, they would
    // be out of date by the time the others compare.
    me.until("the car to stop", [&] { return own.carController.speed() < 0.1f; });
    const std::vector<Vec3> places = me.comparePlaces();
    for (int seat = 0; seat < me.playerCount; ++seat) awaitSettling(me, seat, places[seat]);
}

TEST(CarSync, EverybodySeesEachCarAsItsOwnerHasIt) {
    inMatch(3, [](MatchPlayer& me) {
        enterAsEntrant(me);
        showAndSeeEverything(me);
        driveAndStop(me);
    });
}

TEST(CarSync, AlsoWithLossAndDelay) {
    const auto play = [](MatchPlayer& me) {
        // Loses 5 percent and delays by 100 ms. Seat 0 holds the room and keeps its port; the
        // guests go through their own relay, and must change the port before they enter.
        const LossyRelay relay(me.roomPort, 0.05, 100ms);
        if (me.seat != 0) me.roomPort = relay.port();
        enterAsEntrant(me);
        showAndSeeEverything(me);
        driveAndStop(me);
        // Shows that the guests' traffic really took the slow way; without this the test could
        // pass over a direct line.
        if (me.seat != 0) {
            EXPECT_GT(me.room().roundTrip(), 100ms);
        }
        // The relay lives in this function, so all wait here until the last player has finished
        // with the connection.
        me.meet();
    };
    inMatch(3, play, true);
}

TEST(CarSync, APlayerWhoPausesAtSpeedStandsStillForTheOthers) {
    inMatch(2, [](MatchPlayer& me) {
        me.enter("Gonjeshk");
        if (me.seat == 1) {
            input().inject(KeyEvent{drivingKeys::throttle.front(), true});
            me.until("speed", [&] { return me.car(1).carController.speed() > 30; });
            me.game.hold({drivingKeys::pause.front()}, 0s);
            me.until("the pause", [] { return world().timeScale == 0; });
        }
        // Seat 1 gets here only once its world stands still, so the place exchanged is where it
        // paused. Its last samples still told of a speed above 30, yet the copy must not run on
        // with it.
        const Vec3 place = me.comparePlaces()[1];
        if (me.seat == 0) awaitSettling(me, 1, place);
    });
}

TEST(CarSync, ACopyGlidesToANearSampleAndJumpsToAFarOne) {
    inMatch(1, [](MatchPlayer& me) {
        me.enter("Gonjeshk");
        // 50 m up, clear of the road and of the player's own car, so that only the samples move
        // the copy.
        const Vec3 start = placeOf(me.car(0)) + Vec3(0, 50, 0), east(1, 0, 0);
        auto& copy = *static_cast<PlayerSync_NetworkData*>(me.room().spawn("Homa", 99, {start}));
        const Vehicle& car = copy.carController;
        const auto stepTo = [&](float metres) {
            copy.motion.m_Transform.insert(
                {.position = start + east * metres, .rigidLinearVelocity = east * 6.f, .suspensionDistances = {0.5f}});
            me.until("a step", [&, before = placeOf(copy)] { return placeOf(copy) != before; });
            return placeOf(copy).x - start.x;
        };
        // A sample 12 m away is approached by 1 m in the first step. The next one lies about 16 m
        // from where the copy then is, and is reached in a single step; the extra 0.1 m is what 6
        // m/s covers in a sixtieth of a second.
        EXPECT_NEAR(stepTo(12), 1, 0.05f);
        EXPECT_NEAR(stepTo(17), 17.1f, 0.05f);
        // The sample gives a distance for the first wheel only, and the others must keep theirs.
        EXPECT_EQ(car.wheels[FrontLeft].suspensionDistance, 0.5f);
        EXPECT_EQ(car.wheels[FrontRight].suspensionDistance, Wheel::normalDistance);

        for (const bool hasAbs : {true, false, false}) copy.motion.m_Configurations.insert({.ABS = hasAbs});
        me.game.runFor(0.1s);
        EXPECT_TRUE(car.features.ABS);
    });
}

TEST(CarSync, AFullRoomKeepsItsMemoryFlat) {
    inMatch(LanSettings::mostPlayers, [](MatchPlayer& me) {
        me.enter("Gonjeshk");
        // A warm-up outside the measurement, so that what is allocated once at the beginning
        // doesn't count as growth.
        me.driveAbout(15s);
        EXPECT_LT(me.mostHeapGrowth([&] { me.driveAbout(30s); }), 400e3);
    });
}

TEST(CarSync, WhatMakesNoSenseHasNoEffect) {
    inMatch(2, [](MatchPlayer& me) {
        enterAsEntrant(me);
        me.game.runFor(1s);
        PlayerSync_NetworkData& car = me.car(1);
        // Stopped on both sides, so that the commands below don't mix with what the car's own
        // routines do meanwhile.
        car.stopRoutines();
        const Vec3 place = me.comparePlaces()[1], away = place + Vec3(100, 0, 0);
        // Only the owner sends, and each command is wrong in one respect: not a number, too far, a
        // rotation of length zero, too fast, too long a list, an index outside its range. Several
        // also carry something that would show if they were accepted, such as a place 100 m away
        // or lights switched on.
        if (me.seat == 1) {
            car.motion.CmdVehicleTransform({.position = {NAN, 0, 0}});
            car.motion.CmdVehicleTransform({.position = {1e30f, 0, 0}});
            car.motion.CmdVehicleTransform({.position = away, .rotation = {0, 0, 0, 0}});
            car.motion.CmdVehicleTransform({.position = away, .rigidLinearVelocity = {1e20f, 0, 0}});
            car.motion.CmdVehicleTransform({.position = away, .setSteer = std::vector<bool>(1000)});
            car.motion.CmdVehicleInputs({.gear = -1});
            car.motion.CmdVehicleLights({.Small_LightsOn = true, .indicatorsOn = Indicators{4}});
            car.look.CmdInitializeCustomization({.rim = 999});
            car.look.CmdInitializeCustomization({.rearLight = -1});
            car.look.CmdInitializeCustomization({.plate2Num = {std::string(1000, '1')}});
            car.look.CmdInitializeLavazemi({std::vector<std::string>(AccessoryCards::most, "NosRed")});
            car.look.CmdInitializeUpgrade({{.Engine = INFINITY}});
            car.look.CmdSetDodza(true, 4);
            // The one command that makes sense, and sent last: once the horn is heard, the others
            // have had their turn, and the checks below look at their effect.
            car.look.CmdPlayHorn();
        }
        me.until("the horn", [&] { return hasHooted(car.CarDBInput, entrants[1].part); });
        me.game.runFor(0.5s);
        expectLook(car.CarDBInput, entrants[1]);
        EXPECT_LT(glm::distance(placeOf(car), place), 0.5f);
        // The refused sample had gear -1, so the car must still be in gear 0.
        EXPECT_EQ(car.carController.gearbox.gear, 0);
        EXPECT_FALSE(car.carController.lights.anyOn());
        EXPECT_FALSE(isSmoking(car.CarDBInput));
        EXPECT_EQ(car.carController.features.CurrentNosID, 0);
    });
}

/// A packet of each kind that concerns a car: the commands of a guest, or what a host sends.
std::vector<Bytes> carPackets(const PlayerSync_NetworkData& car, bool fromHost) {
    // Taken from the saved look, so the packets repeat what the car already shows and expectLook()
    // still holds after they arrive.
    const SharedLook look = SharedLook::savedFor(car.CarDBInput);
    const VehicleTransform transform{placeOf(car), {1, 0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {0.2f, 0.3f}, {true, false}};
    const auto packet = [&](PacketKind kind, const auto&... values) {
        // Every packet begins with its kind and the car's net id; a command adds the id of the
        // call before its arguments.
        return WireWriter().write(kind, car.netId(), values...).bytes();
    };
    const auto command = [&](CallId id, const auto&... values) { return packet(PacketKind::Command, id, values...); };
    // (1 << 23) - 1 sets the lowest 23 bits, one for each variable, so the packet that uses it
    // must carry them all in their fixed order.
    constexpr std::uint64_t none = 0, one = 1, allVariables = (1 << 23) - 1;
    if (fromHost)
        return {packet(PacketKind::ClientCall, CallId{0x20c7}, 1),
                packet(PacketKind::Changes, one, none, transform, one, none, VehicleInputSample{}, one, none,
                       VehicleConfigurations{}, one, none, VehicleLights{}, none),
                packet(PacketKind::Changes, none, none, none, none, allVariables, look.customization, look.cards, true,
                       3, look.upgrades)};
    // The ids are written out as numbers, so a change of an id or of the order of the fields makes
    // the test fail. The smoke comes last here, as it does in the host's final packet, because the
    // receiver takes it as the sign that the rest has arrived.
    return {command(0xfdfd, VehicleInputSample{.gasInput = 1, .engineRunning = true}),
            command(0x81b0, transform),
            command(0xd5de, VehicleLights{}),
            command(0x642a, VehicleConfigurations{}),
            command(0x4e51, look.customization),
            command(0xf651, look.cards),
            command(0x02b4, look.upgrades),
            command(0x8285),
            command(0xed1c, true, 3)};
}

TEST(CarSync, CallsAndStateHaveTheirKnownIdsAndOrder) {
    inMatch(2, [](MatchPlayer& me) {
        enterAsEntrant(me);
        constexpr PeerId theOther = 1;
        // The packets go straight to the transport, past the code that normally writes them. The
        // room gives it out as const, hence the cast.
        auto& line = const_cast<Transport&>(*me.room().transport());
        for (const Bytes& packet : carPackets(me.car(me.seat), me.seat == 0)) line.send(theOther, packet);
        const CarDB_Input& other = me.car(1 - me.seat).CarDBInput;
        me.until("the last packet", [&] { return isSmoking(other); });
        me.game.runFrame();
        // Seeing the smoke proves only the last packet. No refusals means that those before it
        // were understood as well.
        EXPECT_EQ(me.room().refusedPackets(), 0);
        expectLook(other, entrants[1 - me.seat]);
    });
}

TEST(CarSync, SamplesHaveTheirKnownBytes) {
    const auto bytesOf = [](const auto& sample) { return WireWriter().write(sample).bytes(); };
    // 28 bytes of floats come before the gear. Bytes 0, 0, 0x80, 0x3f are 1.0 with the lowest byte
    // first, which puts gasInput at the very start.
    Bytes inputs(28), configurations(98);
    inputs[2] = 0x80, inputs[3] = 0x3f;
    // Small signed numbers are written zigzag, with the sign in the lowest bit: gear 2 becomes 4
    // and direction -1 becomes 1. The later 1 is engineRunning.
    inputs.insert(inputs.end(), {4, 1, 0, 0, 0, 0, 0, 1, 0});
    configurations[90] = configurations[97] = 1;
    EXPECT_EQ(bytesOf(VehicleInputSample{.gasInput = 1, .gear = 2, .direction = -1, .engineRunning = true}), inputs);
    EXPECT_EQ(bytesOf(VehicleConfigurations{.ABS = true, .useTurbo = true}), configurations);
    // Three flags of one byte each, then the two enums in the same zigzag form, where 4 stands for
    // 2 and 2 for 1.
    EXPECT_EQ(bytesOf(VehicleLights{true, false, true, Indicators::Left, FogLights::Front}), (Bytes{1, 0, 1, 4, 2}));
}

}  // namespace
}  // namespace qv::test
