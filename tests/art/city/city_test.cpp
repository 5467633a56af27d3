/*
 * Builds the whole city afresh for each TheCity test and probes it from outside: rays test the
 * asphalt, lanes and fence, simulated traffic looks for jams and crashes, and launched cars try
 * kerbs, a ramp and the wall. The fixture's constructor runs the build to its end, so the tests
 * can read spawn points, lanes and fuel stops from one filled City. The CityPlan test needs no
 * scene: it spoils the city's data text and checks the complaint that comes back.
 */
#include "art/city/city.h"

#include <gmock/gmock.h>

#include "art/city/city_plan.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "vehicle/proving_ground.h"
#include "vehicle/traffic/traffic.h"

namespace qv {
namespace {

class TheCity : public testing::Test {
protected:
    TheCity() {
        // The loop body is empty because step() does the work; the build is over when it returns
        // false. Stopping earlier would leave both the scene and city half filled.
        for (SceneBuild build = buildCity(world().scene(), city); build.step();) {
        }
    }

    // Looks down from 3 m above the point to 1 m below it and takes the first scenery hit. The hit
    // is compared with world height zero, not with the point's own height, so a kerb 10 cm high
    // fails, and so does anything lower than 3 m that hangs over the road.
    static bool isOnAsphalt(Vec3 point) {
        const auto hit = physics().castRay(point + axis::up * 3.f, point - axis::up, layer::scenery);
        return hit && std::abs(hit->point.y) < 0.01f;
    }
    // Samples a footprint 2 m wide and 5 m long, turned with the pose: 3 points across by 11
    // along, 33 rays in all. Steps of 0.5 are exact in a float, so the last row at 2.5 is
    // included.
    static bool hasRoomForCar(const Pose& pose) {
        for (float x : {-1.f, 0.f, 1.f})
            for (float z = -2.5f; z <= 2.5f; z += 0.5f)
                if (!isOnAsphalt(pose.position + pose.rotation * Vec3(x, 0, z))) return false;
        return true;
    }

    test::ProvingGround ground_;
    City city;
};

std::string place(Vec3 point) {
    return fmt::format("at {:.0f}, {:.0f}", point.x, point.z);
}

TEST_F(TheCity, HasRoomForACarWhereverOneIsPut) {
    std::vector<Pose> poses = city.spawnPoints;
    for (const ResetZone& zone : city.resetZones)
        if (zone.resetPoint) poses.push_back(*zone.resetPoint);
    // The multiplication drops the centre's height to zero, the level that isOnAsphalt measures
    // from.
    for (const FuelStop& stop : city.fuelStops)
        poses.push_back({stop.forecourt.centre * Vec3(1, 0, 1), facing(axis::right)});
    for (const Pose& pose : poses) EXPECT_TRUE(hasRoomForCar(pose)) << place(pose.position);
    // A free drive may set off straight along the kerb, where nothing is parked for a while.
    for (const Pose& start : city.spawnPoints)
        for (float ahead = 5; ahead <= 60; ahead += 5)
            EXPECT_TRUE(hasRoomForCar({start.position + start.rotation * Vec3(0, 0, ahead), start.rotation}))
                << place(start.position) << ", " << ahead << " m on";

    city.networkBlocks->show();
    // These starts are tested with the network blocks shown, while the poses above were tested
    // before show() was called.
    for (const Pose& pose : city.networkStarts) EXPECT_TRUE(hasRoomForCar(pose)) << place(pose.position);
    EXPECT_EQ(city.networkStarts.size(), 8u);
    EXPECT_EQ(city.fuelStops.size(), 2u);
}

TEST_F(TheCity, EveryLaneIsClearAndLeadsOn) {
    for (int lane = 0; lane < city.lanes.count(); ++lane) {
        const Route& path = city.lanes[lane].path;
        // A lane with no successor would be a dead end for traffic. The rays below then cover two
        // lines, 1.2 m to either side of the lane's middle, every 2 m.
        ASSERT_FALSE(city.lanes[lane].next.empty()) << place(path.at(0).position);
        for (float along = 0; along < path.length(); along += 2)
            for (float side : {-1.2f, 1.2f}) {
                const Vec3 point = path.at(along).pose(side).position;
                ASSERT_TRUE(isOnAsphalt(point)) << place(point);
            }
    }
}

TEST_F(TheCity, IsFencedAllRoundWithGroundUpToTheFence) {
    for (float heading = 0; heading < 360; heading += 0.25f) {
        const Vec3 out = town::lifted(town::toward(heading));
        // The ray comes from outside, 900 m out, inwards to 400 m, so it meets the outermost thing
        // that stands 58 m high on this heading. From 3 m inside that, the second ray drops 60 m,
        // to 2 m below zero, and must find ground.
        const auto fence = physics().castRay(out * 900.f + axis::up * 58.f, out * 400.f + axis::up * 58.f);
        ASSERT_TRUE(fence) << heading;
        const Vec3 inside = fence->point - out * 3.f;
        EXPECT_TRUE(physics().castRay(inside, inside - axis::up * 60.f, layer::ground)) << heading;
    }
}

TEST_F(TheCity, TheDensestTrafficFlowsForTenMinutes) {
    const TrafficModel largest{{"car", [](Node&) {}}, {2, 1.5f, 4.9f}};
    auto& traffic = world().scene().addChild("traffic").add<Traffic>(city.lanes, std::vector{largest}, 1);
    Node& player = world().scene().addChild("player");
    player.addChild("camera").add<Camera>().node().setPosition({0, 2.5f, -6});
    traffic.player = player;
    traffic.maxActiveVehicles = Traffic::densest;

    // Half the time at the roundabout; then by a crossroads, the highway's junction and a corner of the grid.
    const Vec3 stays[] = {{0, 0, -20}, {0, 0, -20}, {0, 0, -20}, {140, 0, 20}, {20, 0, 385}, {-320, 0, -320}};
    // The sums grow by one sample per car per second: cars / 600 is the average number of cars on
    // the road, and speeds / cars the average speed of a car.
    float longestStand = 0, farthestStray = 0, cars = 0, speeds = 0;
    for (int second = 0; second < 600; ++second) {
        // Each entry lasts 100 seconds, so second 250 picks entry 2, the last of the three at the
        // roundabout.
        player.setPosition(stays[second / 100]);
        test::runFor(1s);
        for (const Ref<TrafficCar>& car : traffic.cars()) {
            ASSERT_FALSE(car->isShaken()) << "a crash " << place(car->node().worldPosition());
            longestStand = std::max(longestStand, car->standingTime());
            farthestStray = std::max(farthestStray, car->strayed());
            speeds += car->speed();
            ++cars;
        }
    }

    EXPECT_LT(longestStand, 39);  // A second later the car would be taken away, which would hide a jam.
    EXPECT_LT(farthestStray, 0.8f);
    EXPECT_GT(cars / 600, Traffic::densest * 0.7f);
    EXPECT_GT(speeds / cars, 5);
}

TEST_F(TheCity, ACarCrossesKerbsAndRampsOnItsWheelsAndIsStoppedByTheWall) {
    city.networkBlocks->show();
    const struct {
        Pose start;
        float speed;  ///< Metres a second.
        Seconds time;
        bool getsThrough;
    } cases[] = {{{{40, 0, 402}, facing({1, 0, -0.2f})}, 25, 2.6s, true},
                 {{{210.5f, 0, 32}}, 22, 3s, true},
                 {{{0, 0, 390}}, 80, 2s, false}};
    for (const auto& c : cases) {
        Vehicle& car = ground_.addCar("Simorgh", c.start);
        test::runFor(0.5s);
        car.body().setVelocity(car.node().forward() * c.speed);
        test::runFor(c.time);
        const Vec3 end = car.node().worldPosition();
        // Unhindered, the first car would cover 65 m (25 m/s for 2.6 s) and the second 66 m, so 45
        // m leaves room for what kerbs and ramps cost. The third would cover 160 m and must end
        // within 45 m.
        EXPECT_EQ(glm::distance(end, c.start.position) > 45, c.getsThrough) << place(end);
        EXPECT_GT(test::uprightness(car), 0.9f) << place(end);
        car.node().destroy();
    }
}

TEST(CityPlan, NamesWhatIsWrongWithItsData) {
    const struct {
        std::string from, to, complaint;
    } cases[] = {
        {"225, 330]", "225, 340]", "same streets on either side"},
        {"-225, -120", "-225, -200", "at least 100 m"},
        {"hhtths", "hhtth", "6 letters"},
        {"hhtths", "hhtthx", "none of"},
        {"hhtths", "hhtthd", "exactly one d"},
        {"osssdh", "ospsdh", "at the roundabout"},
    };
    for (const auto& c : cases) {
        std::string text = readAsset(dataPath("city.toml"));
        // Only the first match is replaced, and each case starts from a fresh copy of the text, so
        // it holds a single fault. The second case, for example, turns a gap of 105 into one of
        // 25. If the data file changes and a search text no longer occurs in it, replace() throws
        // std::out_of_range, so keep the two in step.
        text.replace(text.find(c.from), c.from.size(), c.to);
        EXPECT_THAT([&] { city::CityPlan::read(Data::parse(text, "city.toml")); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(c.complaint)));
    }
}

}  // namespace
}  // namespace qv
