/*
 * Checks that parking layouts can be driven and that their bay sensors judge a parked car rightly.
 * Layout builds one numbered lot, puts a trigger at each sensor's pose and gives the car a sensor
 * box of its own; a bay sensor counts as lit while its trigger contains that box. One test lets a
 * driver follow the lot's route with three cars in each layout, another sets a car down at chosen
 * offsets, and the last spoils a plan's text to see the complaint.
 */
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
        // Must follow the loop above, since the build is what fills lot.sensors.
        for (const BaySensor& sensor : lot.sensors) {
            Node& node = world().scene().addChild("sensor");
            node.setPose(sensor.pose);
            sensors_.push_back(node.add<Trigger>(Shape::box(sensor.size)));
        }
    }

    Vehicle& addCar(const std::string& id) {
        Vehicle& car = ground_.addCar(id, lot.start);
        carSensor_ = car.node().addChild("sensor");
        // The box is centred at half its own height, so it reaches from the car's origin upwards
        // and not below it.
        carSensor_->add<Trigger>(Shape::box(carSensorSize, {0, carSensorSize.y / 2, 0}));
        return car;
    }
    // Call this only after addCar(): carSensor_ is empty until then, and afterwards belongs to the
    // car added last.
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

class EachLayout : public testing::TestWithParam<int> {};

TEST_P(EachLayout, TheLongestWidestAndSmallestCarsParkWithoutTouchingAnything) {
    Layout layout(GetParam());
    for (const char* id : {"Shahin", "Simorgh", "Gonjeshk"}) {
        Vehicle& car = layout.addCar(id);
        // Connected before the car settles, so a touch at the start counts as well as one on the
        // way.
        car.body().contactBegan.connect([&](const Contact& hit) {
            ADD_FAILURE() << fmt::format("{} touched {} at {:.1f}, {:.1f}", id, hit.other.path(), hit.point.x,
                                         hit.point.z);
        });
        test::runFor(0.5s);
        // Nothing may be lit at the start, or the four at the end would prove nothing.
        EXPECT_EQ(layout.litSensors(), 0);
        const auto& driver = car.node().add<ParkingDriver>(layout.lot.route);
        ASSERT_LT(test::secondsUntil([&] { return driver.hasArrived(); }, 200), 200) << id;
        test::runFor(1s);
        EXPECT_EQ(layout.litSensors(), 4) << id;
        // Clears the bay for the next car, which is built at the same start in the same lot.
        car.node().destroy();
    }
}

// Range() leaves out its end, hence the + 1 to include the last layout.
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
        // The offset is added along the world's axes, and the turn is in degrees about the
        // vertical. Half a metre off both ways still counts as parked, 0.9 m sideways does not;
        // facing backwards is as good as forwards.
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
        // The search text must occur in the file, as replace() throws when find() comes back with
        // npos.
        text.replace(text.find(c.from), c.from.size(), c.to);
        EXPECT_THAT([&] { parking::ParkingPlan::read(Data::parse(text, "02.toml")); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(c.complaint)));
    }
}

}  // namespace
}  // namespace qv
