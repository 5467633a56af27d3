/*
 * Races computer-driven cars round a closed circuit with barriers on both sides and checks
 * finishing times, contacts, and how often a car was stuck or rescued. Track turns the route into
 * a road surface and walls, adds racers that follow that same route, and times them with race.
 * Results are compared exactly between seeds, so a race must depend on nothing but its seed and
 * set-up. The last test uses a plain and an open route instead.
 */
#include "vehicle/opponent_driver.h"

#include <gtest/gtest.h>

#include <glm/gtx/spline.hpp>

#include "vehicle/proving_ground.h"

namespace qv::test {
namespace {

/// A long straight, a sweeper, a hill, esses and two hairpins; 12 m wide, and 9 m over the hill.
std::vector<Waypoint> circuit() {
    const std::vector<Vec3> knots{{0, 0, 0},     {0, 0, 100},    {0, 0, 200},   {10, 1, 280},  {60, 4, 330},
                                  {130, 9, 330}, {180, 12, 290}, {190, 8, 230}, {160, 4, 190}, {175, 2, 140},
                                  {220, 0, 110}, {260, 0, 80},   {275, 0, 58},  {262, 0, 44},  {240, 0, 52},
                                  {190, 3, 75},  {130, 6, 100},  {95, 6, 112},  {78, 6, 100},  {84, 5, 80},
                                  {120, 2, 40},  {135, 0, -20},  {110, 0, -80}, {55, 0, -105}, {10, 0, -75}};
    std::vector<Waypoint> points;
    // Indices wrap round, which closes the circuit. The loop below starts one full lap in, so that
    // i - 1 cannot fall below zero in the unsigned type.
    const auto knot = [&](std::size_t i) { return knots[i % knots.size()]; };
    for (std::size_t i = knots.size(); i < 2 * knots.size(); ++i) {
        // Points lie roughly 4 m apart: a gap of 100 m gives 25 pieces. The end knot is left out
        // because the next stretch begins with it.
        const int pieces = static_cast<int>(glm::distance(knot(i), knot(i + 1)) / 4);
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec3 point = glm::catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), 1.f * piece / pieces);
            // The half width is 6 m up to a height of 6 m and shrinks to 4.5 m at 10 m and above.
            // At a height of 8 m it is 6 - 1.5 * 0.5 = 5.25 m.
            points.push_back({point, 6 - 1.5f * clamp01((point.y - 6) / 4)});
        }
    }
    return points;
}

// The constructor's body already uses the route to build the road. That works because the member's
// initialiser runs before the body, although it is written further down.
struct Track : ProvingGround {
    explicit Track(std::uint64_t seed = 1) : ProvingGround(seed) {
        addSolid(strip({-1, 0}, {1, 0}), layer::ground);
        // Each wall is a ribbon whose two lines share a side but differ in height, 0 and 1 m.
        addSolid(strip({-1, 0}, {-1, 1}).add(strip({1, 0}, {1, 1})), layer::obstacle);
    }

    /// A ribbon along the route between two lines, each given as its side of the road and its height.
    Shape strip(Vec2 from, Vec2 to) const {
        std::vector<Vec3> points;
        std::vector<std::uint32_t> indices;
        const std::uint32_t rows = static_cast<std::uint32_t>(route->length() / 3);
        for (std::uint32_t row = 0; row < rows; ++row) {
            const Route::Point road = route->at(route->length() * row / rows);
            for (Vec2 edge : {from, to})
                points.push_back(road.pose(edge.x * (road.halfWidth + 0.5f)).position + axis::up * edge.y);
            // Each row adds two points, and two triangles join it to the next row. The modulo ties
            // the last row to the first: with 10 rows, corner 2 of row 9 is 20 % 20 = 0.
            for (std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back((2 * row + corner) % (2 * rows));
        }
        return Shape::triangles(points, indices);
    }

    OpponentDriver& addRacer(const std::string& id, const Pose& pose, float skill = OpponentDriver::usualSkill) {
        Vehicle& car = addCar(id, pose);
        car.impact.connect([this](const Contact& contact) {
            // Contacts at a speed of 4 or less are not counted. The rest are sorted by what was
            // touched, another car's body or scenery.
            if (contact.speed > 4) ++(contact.layer == layer::body ? carHits : sceneryHits);
        });
        racers.push_back(&car.node().add<OpponentDriver>(route, skill));
        return *racers.back();
    }
    // Slots alternate between the two sides and lie 7 m apart: slot 0 at 80 m, slot 1 at 73 m,
    // slot 7 at 31 m.
    Pose gridSlot(int slot) const { return route->at(80 - 7.f * slot).pose(slot % 2 ? 2.5f : -2.5f); }

    /// Each racer's seconds to cross the line of the first grid slot for the last time; 0 for one that never did.
    std::vector<float> race(int laps) {
        // A time of 0 marks a racer that has not finished, and each time is written once. Slot i
        // starts 7 * i metres further back, so that much is added to its distance and the cars are
        // timed at one line. The race ends when no zero is left, or after 100 seconds a lap.
        std::vector<float> times(racers.size());
        secondsUntil(
            [&] {
                for (std::size_t i = 0; i < racers.size(); ++i)
                    if (!times[i] && racers[i]->progress() > laps * route->length() + 7 * i)
                        times[i] = static_cast<float>(world.time().count());
                return std::ranges::count(times, 0) == 0;
            },
            laps * 100);
        return times;
    }

    std::shared_ptr<const Route> route = std::make_shared<Route>(circuit());
    std::vector<OpponentDriver*> racers;
    int carHits = 0, sceneryHits = 0;
};

// Eight cars picked at random race three laps. A few contacts and at most two stuck moments are
// tolerated, but no rescue. The times are returned so that the caller can compare whole races.
std::vector<float> mixedRace(std::uint64_t seed) {
    SCOPED_TRACE(seed);
    Track track(seed);
    const std::vector<std::string> ids = loadCarIds();
    for (int slot = 0; slot < 8; ++slot) track.addRacer(rng().pick(ids), track.gridSlot(slot));
    const std::vector<float> times = track.race(3);
    int stuck = 0;
    for (int i = 0; i < 8; ++i) {
        EXPECT_GT(times[i], 0);
        EXPECT_EQ(track.racers[i]->timesRescued(), 0);
        stuck += track.racers[i]->timesStuck();
    }
    EXPECT_LE(stuck, 2);
    EXPECT_LE(track.carHits + track.sceneryHits, 8);
    return times;
}

TEST(OpponentDriver, EightCarsFinishThreeLapsAndASeedRepeatsItsRace) {
    const std::vector<float> first = mixedRace(1);
    for (int seed = 2; seed <= 4; ++seed) EXPECT_NE(mixedRace(seed), first);
    EXPECT_EQ(mixedRace(1), first);
}

TEST(OpponentDriver, AloneItTouchesNothingInAnyCarAndSkillMakesItFaster) {
    for (const std::string& id : loadCarIds()) {
        float slower = 1000;
        for (float skill : {0.f, OpponentDriver::usualSkill, 1.f}) {
            SCOPED_TRACE(fmt::format("{} at skill {}", id, skill));
            Track track;
            track.addRacer(id, track.gridSlot(0), skill);
            const float time = track.race(2)[0];
            EXPECT_GT(time, 0);
            // The exchange stores this time for the next round and hands back the previous one, so
            // each step in skill must save more than 2 %. The first comparison is against 1000
            // seconds, which is beyond the limit of the race.
            EXPECT_LT(time, std::exchange(slower, time) * 0.98f);
            EXPECT_TRUE(track.racers[0]->node().get<Vehicle>()->damage.isRepaired());
        }
    }
}

TEST(OpponentDriver, AtFullSkillItComesFromLastToTheFrontAgainstEqualCars) {
    int wins = 0;
    for (const char* id : {"Gonjeshk", "Shahin", "Yuz"}) {
        Track track(2);
        // The car with full skill gets slot 7, the last on the grid, so its time is the last in
        // the list.
        for (int slot = 0; slot < 8; ++slot)
            track.addRacer(id, track.gridSlot(slot), slot == 7 ? 1 : OpponentDriver::usualSkill);
        const std::vector<float> times = track.race(3);
        const auto beatenBy = std::ranges::count_if(times, [&](float time) { return time < times.back(); });
        EXPECT_LE(beatenBy, 2) << id;
        // In each race it may be beaten by two cars at most, and over the three races it must win
        // at least once.
        wins += beatenBy == 0;
    }
    EXPECT_GT(wins, 0);
}

TEST(OpponentDriver, GetsGoingAgainFromAnyPlight) {
    // Offsets are metres from the middle of the road. The barrier is half a metre beyond the
    // road's edge, 6.5 m out on this stretch, so -5.3 is just inside it and 12 well outside. Only
    // the car outside needs a rescue.
    struct {
        const char* plight;
        float offset;
        Vec3 turn;
        int rescues;
    } cases[] = {{"nose to the barrier", 4, {0, 90, 0}, 0},
                 {"facing the wrong way", 0, {0, 180, 0}, 0},
                 {"wrong way along the barrier", -5.3f, {0, 185, 0}, 0},
                 {"on its roof", 0, {0, 0, 180}, 0},
                 {"beyond the barrier", 12, {0, 0, 0}, 1}};
    for (const auto& c : cases) {
        Track track;
        // Only the car on its roof has a roll, and it starts 1.6 m higher so that it does not
        // begin inside the road.
        const Vec3 position = track.route->at(100).pose(c.offset).position + axis::up * (c.turn.z ? 1.6f : 0);
        OpponentDriver& driver = track.addRacer("Shahin", {position, fromEuler(c.turn)});
        EXPECT_LT(secondsUntil([&] { return driver.progress() > 100; }), 25) << c.plight;
        EXPECT_EQ(driver.timesRescued(), c.rescues) << c.plight;
    }
}

TEST(OpponentDriver, SteersRoundParkedCarsWithoutTouchingThem) {
    Track track;
    // Each spot is a distance along the route and an offset from its middle. Parked cars come from
    // addCar, which connects no counter, so only contacts of the racer are counted.
    for (Vec2 spot : {Vec2(90, -2.5f), Vec2(200, 0), Vec2(200, -3.5f), Vec2(330, 3), Vec2(640, 0), Vec2(760, 2)})
        track.addCar("Homa", track.route->at(spot.x).pose(spot.y));
    track.addRacer("Tondar", track.gridSlot(0), 1);
    EXPECT_GT(track.race(2)[0], 0);
    EXPECT_EQ(track.carHits + track.sceneryHits, 0);
    EXPECT_EQ(track.racers[0]->timesRescued(), 0);
}

TEST(OpponentDriver, WaitsOnTheGridAndStopsAtTheEndOfAnOpenRoute) {
    ProvingGround ground;
    ground.addPlain();
    Vehicle& car = ground.addCar("Dorna");
    car.gearbox.automaticGear = false;
    const std::vector<Waypoint> points{{{0, 0, 0}}, {{0, 0, 200}}};
    auto& driver = car.node().add<OpponentDriver>(std::make_shared<Route>(points, Route::Ends::Open));
    EXPECT_FALSE(car.takesPlayerInput());
    // Held in place for 15 seconds, the driver must neither turn the car nor count itself as
    // stuck, which the check on the counters at the end covers.
    car.body().freeze({.x = true, .z = true});
    runFor(15s);
    EXPECT_GT(car.node().forward().z, 0.999f);
    car.body().release();
    runFor(40s);
    EXPECT_NEAR(car.node().position().z, 200, 3);
    EXPECT_LT(car.speed(), 0.1f);
    EXPECT_EQ(driver.timesStuck() + driver.timesRescued(), 0);

    // The driver takes the car away from the player only while it is enabled.
    driver.setEnabled(false);
    EXPECT_TRUE(car.takesPlayerInput());
}

}  // namespace
}  // namespace qv::test
