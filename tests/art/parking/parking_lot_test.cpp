#include "art/parking/parking_lot.h"

#include <gmock/gmock.h>

#include "art/parking/parking_plan.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/physics/trigger.h"
#include "vehicle/proving_ground.h"

namespace qv {
namespace {

class Layout {
public:
    explicit Layout(int number) {
        for (SceneBuild build = buildParkingLot(world().scene(), number, lot); build.step();) {
        }
        for (const BaySensor& sensor : lot.sensors) {
            Node& node = world().scene().addChild("sensor");
            node.setPose(sensor.pose);
            sensors_.push_back(node.add<Trigger>(Shape::box(sensor.size)));
        }
    }

    Vehicle& addCar(const std::string& id) {
        Vehicle& car = ground_.addCar(id, lot.start);
        carSensor_ = car.node().addChild("sensor");
        carSensor_->add<Trigger>(Shape::box(carSensorSize, {0, carSensorSize.y / 2, 0}));
        return car;
    }
    int litSensors() const {
        return std::ranges::count_if(sensors_,
                                     [&](const Ref<Trigger>& sensor) { return sensor->contains(*carSensor_); });
    }

    ParkingLot lot;

private:
    test::ProvingGround ground_;
    std::vector<Ref<Trigger>> sensors_;
    Ref<Node> carSensor_;
};

/// Steers for a point of the path a little way on, at a walking pace. False if the car never gets to the end.
bool drive(Vehicle& car, const ParkingLeg& leg) {
    const float way = leg.reverse ? -1 : 1;
    float along = 0;
    const auto steer = [&] {
        const Pose pose = car.body().pose();
        const Vec3 pivot = pose.position - pose.rotation * axis::forward * ParkingLeg::pivot;
        along = leg.path.locate(pivot, along).distance;
        const Route::Point near = leg.path.at(along + 2);
        const Vec3 target = near.position + near.direction * std::max(0.f, along + 2 - leg.path.length());
        const Vec3 aim = glm::inverse(pose.rotation) * (target - pivot);
        const float push = way * car.forwardSpeed() < 1.5f ? 0.3f : 0;
        car.input = {.throttle = leg.reverse ? 0 : push,
                     .brake = leg.reverse ? push : 0,
                     .steer = std::clamp(2 * aim.x / glm::dot(aim, aim) / car.steering.tightestTurn(0, 10), -1.f, 1.f)};
        return along > leg.path.length() - 0.15f;
    };
    const bool arrived = test::secondsUntil(steer, 200) < 200;
    car.input = {.handbrake = 1};
    car.body().stop();
    test::runFor(0.5s);
    return arrived;
}

class EachLayout : public testing::TestWithParam<int> {};

TEST_P(EachLayout, TheLongestWidestAndSmallestCarsParkWithoutTouchingAnything) {
    Layout layout(GetParam());
    for (const char* id : {"Shahin", "Simorgh", "Gonjeshk"}) {
        Vehicle& car = layout.addCar(id);
        car.body().contactBegan.connect([&](const Contact& hit) {
            ADD_FAILURE() << fmt::format("{} touched {} at {:.1f}, {:.1f}", id, hit.other.path(), hit.point.x,
                                         hit.point.z);
        });
        test::runFor(0.5s);
        EXPECT_EQ(layout.litSensors(), 0);
        for (const ParkingLeg& leg : layout.lot.route) ASSERT_TRUE(drive(car, leg)) << id;
        EXPECT_EQ(layout.litSensors(), 4) << id;
        car.node().destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Parking, EachLayout, testing::Range(1, parkingLayoutCount + 1));

TEST(Parking, AllFourSensorsLightOnlyForACarThatIsStraightAndInTheMiddle) {
    const struct {
        Vec3 offset;
        float turn;
        bool parked;
    } cases[] = {{{0.5f, 0, -0.5f}, 0, true}, {{0, 0, 0}, 180, true}, {{0, 0, 0}, 10, true}, {{0.9f, 0, 0}, 0, false},
                 {{0, 0, -1}, 0, false},      {{0, 0, 0}, 45, false}, {{0, 0, 0}, 90, false}};
    Layout layout(1);
    Vehicle& car = layout.addCar("Gonjeshk");
    for (const auto& c : cases) {
        car.placeAt({layout.lot.bay.position + c.offset, fromEuler({0, c.turn, 0})});
        test::runFrames(3);
        EXPECT_EQ(layout.litSensors() == 4, c.parked) << c.offset.x << ", " << c.offset.z << " turned " << c.turn;
    }
}

TEST(Parking, APlanNamesWhatIsWrongWithItsData) {
    const struct {
        std::string from, to, complaint;
    } cases[] = {{"radius = 8", "radius = 3", "radius"},
                 {"go = 18.6", "go = 0", "too short"},
                 {"x.x..xx.", "x.o", "only x"},
                 {"[3.6, 6.4]", "[1, 6.4]", "each way"}};
    for (const auto& c : cases) {
        std::string text = readAsset(dataPath("parking/02.toml"));
        text.replace(text.find(c.from), c.from.size(), c.to);
        EXPECT_THAT([&] { parking::ParkingPlan::read(Data::parse(text, "02.toml")); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(c.complaint)));
    }
}

}  // namespace
}  // namespace qv
