/*
 * Builds each circuit with its physics and checks that it can be raced on. Rays and map lookups go
 * round the lap in small steps to test the ground, barriers, land and scenery, and whole races run
 * with computer drivers. Track loads the circuit in its constructor, so a test can use the route,
 * grid and checkpoints at once. The checks that need only the plan read the same circuit's file
 * directly.
 */
#include "art/circuits/circuit.h"

#include <gmock/gmock.h>

#include "art/circuits/terrain.h"
#include "engine/core/error.h"
#include "engine/render/model.h"
#include "support/captured_log.h"
#include "vehicle/opponent_driver.h"
#include "vehicle/proving_ground.h"

namespace qv::test {
namespace {

struct Track : ProvingGround {
    explicit Track(const std::string& id, std::uint64_t seed = 1) : ProvingGround(seed) {
        // The builder refers to id and fills circuit, so the scene is loaded right here, while id
        // is still alive.
        world.defineScene("race", [&](Node& scene) { return buildCircuit(scene, id, circuit); });
        world.loadNow("race");
    }

    const Route& route() const { return *circuit.route; }
    // Looks from 1 above the point to 1 below it, so a hit at distance 1 means ground exactly at
    // the point. Nothing within that span gives an empty result.
    std::optional<Hit> groundAt(Vec3 point) const { return physics.castRay(point + axis::up, point - axis::up); }

    Circuit circuit;
};

class EveryCircuit : public testing::TestWithParam<std::string> {};

// The id becomes part of the test's name, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Circuits, EveryCircuit, testing::ValuesIn(circuitIds()),
                         [](const auto& info) { return info.param; });

TEST(Circuits, AnUnknownIdIsRefused) {
    EXPECT_THAT([] { circuitInfo("moon"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("\"moon\"")));
}

TEST_P(EveryCircuit, HasGroundAndWallsAllTheWayRoundAndRoomForItsLandmarks) {
    // Must come before the track, whose building may log that a landmark found no room.
    const CapturedLog log;
    const Track track(GetParam());
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("no room"))));
    for (const Pose& slot : track.circuit.grid) EXPECT_NEAR(track.groundAt(slot.position).value().distance, 1, 0.02f);

    // Checkpoints reach from barrier to barrier, so half their width less half the road's is the
    // verge.
    const float verge = track.circuit.checkpoints.back().width / 2 - track.route().at(0).halfWidth;
    for (float distance = 0; distance < track.route().length(); distance += 1.3f)
        for (float side : {-1, 1}) {
            const Route::Point road = track.route().at(distance);
            // The ray leaves from 4 above the road, so the barrier must stop a car at that height
            // too.
            const Vec3 outward = road.right * side, above = road.position + axis::up * 4.f;
            const auto wall = track.physics.castRay(above, above + outward * 30.f);
            ASSERT_TRUE(wall) << distance;
            ASSERT_NEAR(wall->distance, road.halfWidth + verge, 0.2f) << distance;
            // The wall has to face the road; a normal pointing outward would mean a barrier turned
            // the wrong way round.
            ASSERT_LT(glm::dot(wall->normal, outward), -0.99f) << distance;
            for (float offset = 0.1f; offset < wall->distance; offset += 1.7f)
                ASSERT_NEAR(track.groundAt(road.position + outward * offset).value().distance, 1, 0.06f) << distance;
        }
}

TEST_P(EveryCircuit, TheLandMeetsTheBarriersAndNeverCoversTheRoad) {
    const CircuitPlan plan = readCircuitPlan(Data::load("circuits/" + GetParam() + ".toml"));
    const Terrain terrain(plan);
    for (float distance = 0; distance < plan.line.length(); distance += 1.3f)
        for (float side : {-1, 1}) {
            const Station road = plan.line.at(distance);
            // Measures from the road's edge, with negative values on the road. The result is empty
            // where there is no land, so the checks for presence treat a height of 0 as land.
            const auto landAt = [&](float beyond) { return terrain.heightAt(onMap(road.beside(side, beyond))); };
            ASSERT_FALSE(landAt(-3) || landAt(plan.road.vergeWidth)) << distance;
            // Just behind the barrier the land has to begin, level with the road. The -999 makes
            // missing land fail the comparison.
            ASSERT_NEAR(landAt(plan.road.margin() + 0.1f).value_or(-999), road.position.y, 0.3f) << distance;
            // 600 out there must still be land, unless that point comes within 10 of another
            // stretch of the road.
            ASSERT_TRUE(landAt(600) || plan.line.nearest(onMap(road.beside(side, 600))).gap < 10) << distance;
        }
}

TEST_P(EveryCircuit, NoSceneryStandsInTheWay) {
    Track track(GetParam());
    const CircuitPlan plan = readCircuitPlan(Data::load("circuits/" + GetParam() + ".toml"));
    // Over the road or the verge, less 0.2 at its outer edge, and between 0.5 below and 3.5 above
    // the road. Things that hang higher may span it.
    const auto isInTheWay = [&](Vec3 point) {
        const auto [index, gap] = plan.line.nearest(onMap(point));
        const float height = point.y - plan.line[index].position.y;
        return gap < plan.road.vergeWidth - 0.2f && height > -0.5f && height < 3.5f;
    };
    for (const Model* model : track.world.scene().find("scenery")->allBelow<Model>())
        for (const ModelCopy& copy : model->copies)
            for (const ModelPart& part : model->levels[0].parts)
                for (const Vertex& vertex : part.mesh->geometry().vertices) {
                    // Vertices are stored once for the model, so each copy's placement has to move
                    // them to where that copy stands. The 1 lets the placement's shift apply.
                    const Vec3 point = copy.placement * Vec4(vertex.position, 1);
                    ASSERT_FALSE(isInTheWay(point)) << "at " << point.x << ", " << point.z;
                }
}

TEST_P(EveryCircuit, CheckpointsEndAtTheStartLineAndRankTheCarAheadHigher) {
    const Track track(GetParam());
    const std::vector<Checkpoint>& checkpoints = track.circuit.checkpoints;
    EXPECT_EQ(checkpoints.back().pose.position, track.route().at(0).position);
    // Starts at the last slot of the grid, as a signed distance from the start line. On a lap of
    // 1000, a slot at 960 becomes -40; left at 960 it would already lie past the first
    // checkpoints.
    float distance = track.route().gap(0, track.route().locate(track.circuit.grid.back().position).distance);
    for (std::size_t next = 0; next < checkpoints.size(); ++next) {
        const bool isLast = next + 1 == checkpoints.size();
        // The last checkpoint is on the start line, where a lookup could give 0 instead of a full
        // lap.
        const float end =
            isLast ? track.route().length() : track.route().locate(checkpoints[next].pose.position).distance;
        ASSERT_GT(end, distance + 15) << next;
        const Vec3 afterNext = checkpoints[isLast ? 0 : next + 1].pose.position;
        for (; distance < end; distance += 2) {
            const Route::Point road = track.route().at(distance);
            // The road must head within 60 degrees of the checkpoint after the next one, as cos 60
            // is 0.5. So a car farther along is also nearer to that point.
            ASSERT_GT(glm::dot(road.direction, glm::normalize(afterNext - road.position)), 0.5f) << distance;
        }
    }
}

TEST_P(EveryCircuit, AFullGridFinishesItsLapsUnstuckAndASeedRepeatsItsRace) {
    const bool isEarly = GetParam() == circuitIds()[0] || GetParam() == circuitIds()[1];
    // The first two circuits get the longer race and the repeat with the same seed; the others run
    // one lap.
    const int laps = isEarly ? 3 : 1;
    // Each car's seconds to its finish.
    const auto race = [&](std::uint64_t seed) {
        SCOPED_TRACE(seed);
        Track track(GetParam(), seed);
        std::vector<std::string> models = loadCarIds();
        // Shuffled by the track's own seeded generator, so a seed also settles which car starts
        // where. The grid may not have more slots than there are models.
        track.random.shuffle(models);
        std::vector<OpponentDriver*> drivers;
        for (const Pose& slot : track.circuit.grid)
            drivers.push_back(
                &track.addCar(models[drivers.size()], slot).node().add<OpponentDriver>(track.circuit.route));

        // Cars start behind the line, so the length of the grid is added to the laps.
        const float distance = laps * track.route().length() + gridLength, limit = laps * 130;
        std::vector<float> finish(drivers.size());
        secondsUntil(
            [&] {
                // A time of 0 stands for not finished, and each time is written once. If the limit
                // runs out first, the zeros left over fail the check below.
                for (std::size_t i = 0; i < drivers.size(); ++i)
                    if (!finish[i] && drivers[i]->progress() > distance)
                        finish[i] = static_cast<float>(track.world.time().count());
                return std::ranges::count(finish, 0) == 0;
            },
            limit);
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            SCOPED_TRACE(drivers[i]->node().name());
            EXPECT_GT(finish[i], 0);
            EXPECT_EQ(drivers[i]->timesStuck(), 0);
            EXPECT_EQ(drivers[i]->timesRescued(), 0);
        }
        return finish;
    };
    const std::vector<float> first = race(1);
    for (int seed : {2, 3}) EXPECT_NE(race(seed), first);
    if (isEarly) {
        // Compared exactly: the same seed must give the same times to the last bit.
        EXPECT_EQ(race(1), first);
    }
}

TEST(Circuits, ACarGlancesOffTheBarrierAndDrivesOn) {
    Track track(circuitIds()[0]);
    Vehicle& car = track.addCar(loadCarIds()[0]);
    for (float distance = 0; distance < track.route().length(); distance += 97)
        for (float side : {-1, 1}) {
            const Route::Point road = track.route().at(distance);
            // The car starts on the road's edge, turned towards the barrier on that side, and the
            // same car is used again at each place.
            car.placeAt(
                {road.pose(side * road.halfWidth).position, road.pose().rotation * fromEuler({0, side * 12, 0})});
            // Follows placeAt(), because the direction comes from the car's new pose.
            car.body().setVelocity(car.body().pose().rotation * axis::forward * 33.f);
            car.input.throttle = 1;
            runFor(1s);
            const Route::Place place = track.route().locate(car.body().pose().position);
            // It set off at 33 forward, so it may lose some speed to the barrier but must not stop
            // or turn round, and it has to end up between the barriers.
            EXPECT_GT(car.forwardSpeed(), 20) << distance;
            EXPECT_LT(std::abs(place.offset), track.circuit.checkpoints.back().width / 2) << distance;
        }
}

}  // namespace
}  // namespace qv::test
