/*
 * Builds car models in a bare World and checks their parts, triangle counts, fit and looks. The
 * geometry tests go through the ids from loadCarIds(), so a newly added car is held to the same
 * limits. The others build one model twice and change one of the pair, since cars of one id share
 * meshes while paint, plates and dents belong to a single car. Nodes hang below the scene of
 * world_ and live until the fixture shuts it down.
 */
#include "art/cars/car_model.h"

#include <gtest/gtest.h>

#include "art/cars/car_meshes.h"
#include "art/cars/car_parts.h"
#include "art/cars/hull.h"
#include "art/cars/static_car.h"
#include "engine/core/world.h"
#include "engine/render/glow.h"

namespace qv {
namespace {

class Cars : public testing::Test {
protected:
    // Shuts the world down while it is still a whole object, before the member itself is
    // destroyed.
    ~Cars() override { world_.shutDown(); }

    Node& newNode() { return world_.scene().addChild("car"); }

    World world_;
};

// Adds up what would be drawn at that distance. A model gives its first level whose reach covers
// the distance: with reaches of 10 and 40, 30 metres picks the second. Past the last reach, or
// while hidden, it adds nothing.
int trianglesSeenFrom(const Node& car, float metres) {
    int count = 0;
    for (const Model* model : car.allBelow<Model>()) {
        const auto level = std::ranges::find_if(model->levels, [&](const auto& each) { return each.reach >= metres; });
        if (!model->isLive() || level == model->levels.end()) continue;
        for (const ModelPart& part : level->parts) count += part.mesh->geometry().triangleCount();
    }
    return count;
}

// Within 4 of the car's origin, with a normal of unit length. A NaN fails too, since comparing it
// gives false.
bool isSound(const Vertex& vertex) {
    return glm::length(vertex.position) < 4 && std::abs(glm::length(vertex.normal) - 1) < 0.01f;
}

TEST_F(Cars, EachHasAllItsPartsWithOnlyTheStockOnesShown) {
    for (const std::string& id : loadCarIds()) {
        SCOPED_TRACE(id);
        Node& car = newNode();
        const CarModel model = buildCarModel(car, id, {.closeUp = true});
        // Entry 0 of each list is the stock option and the only one shown.
        const std::pair<const std::vector<Ref<Node>>&, std::size_t> lists[] = {{model.wheels[3].rims, rimCount},
                                                                               {model.spoilers, spoilerCount},
                                                                               {model.frontLights, 5},
                                                                               {model.rearLights, 5}};
        for (const auto& [options, count] : lists) {
            // Has to stop the test on a wrong count, because the loops below index up to it.
            ASSERT_EQ(options.size(), count);
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(options[i]->isShown(), i == 0);
            // Starts at 1, so a stock option may have no geometry, such as a car without a
            // spoiler.
            for (std::size_t i = 1; i < count; ++i) EXPECT_FALSE(options[i]->get<Model>()->bounds().isEmpty());
        }
        const CarLampNodes& lamps = model.lamps;
        for (const Ref<Node>& lamp : {lamps.head, lamps.brake, lamps.reverse, lamps.fog, lamps.leftIndicator}) {
            EXPECT_FALSE(lamp->isShown());
            EXPECT_GE(lamp->allBelow<Glow>().size(), 2u) << lamp->name();
        }
        // Left is the negative x side, and the whole lamp must lie there. The nose points to
        // positive z, so an exhaust has to face negative z.
        EXPECT_LT(lamps.leftIndicator->get<Model>()->bounds().max.x, 0);
        EXPECT_LT(model.exhausts.at(0)->forward().z, -0.99f);
        for (const Model* each : car.allBelow<Model>())
            for (const DetailLevel& level : each->levels)
                for (const ModelPart& part : level.parts)
                    EXPECT_TRUE(std::ranges::all_of(part.mesh->geometry().vertices, isSound)) << each->node().name();
    }
}

TEST_F(Cars, KeepToTheirTriangleBudgets) {
    struct {
        float metres;
        // The highest count allowed at that distance; it applies to the driven car with its
        // close-up detail and to the parked one with its taxi sign alike.
        int most;
    } budgets[] = {{3, 13'500}, {11, 3'800}, {30, 1'400}, {100, 420}};
    for (const std::string& id : loadCarIds()) {
        Node &driven = newNode(), &parked = newNode();
        buildCarModel(driven, id, {.closeUp = true});
        addStaticCar(parked, id, {.taxi = true});
        for (auto budget : budgets)
            for (const Node* car : {&driven, &parked})
                EXPECT_LE(trianglesSeenFrom(*car, budget.metres), budget.most) << id << " at " << budget.metres;
    }
}

TEST_F(Cars, BodiesFitTheBoxThatCollides) {
    for (const std::string& id : loadCarIds()) {
        SCOPED_TRACE(id);
        const VehicleDimensions size = VehicleTuning::load(id).size;
        // The drawn body is measured against the sizes from the vehicle's tuning, so a changed
        // shape or a changed tuning can both break this.
        const Bounds drawn = buildCarModel(newNode(), id).body->get<Model>()->bounds();
        EXPECT_NEAR(drawn.max.z, size.noseZ(), 0.08f);
        EXPECT_NEAR(drawn.min.z, size.tailZ(), 0.08f);
        EXPECT_NEAR(drawn.max.y, size.height, 0.08f);
        // Width is taken from carBounds() rather than from the body's model, and is allowed a
        // larger difference than the 0.08 above.
        EXPECT_NEAR(carBounds(id).size().x, size.width, 0.13f);
    }
}

TEST_F(Cars, WheelsFillTheirArchesWithoutTouchingThePaint) {
    for (const std::string& id : loadCarIds()) {
        const VehicleDimensions& size = carShape(id).size;
        // Both wheels are on the positive x side, which the last check relies on when it adds half
        // the wheel's width to hub.x.
        for (int wheel : {1, 3}) {
            SCOPED_TRACE(fmt::format("{} wheel {}", id, wheel));
            const Vec3 hub = size.hub(wheel);
            // The tyre is a cylinder lying along x: half its width to either side of the hub, and
            // its radius in the plane of y and z.
            const auto isInTyre = [&](const Vertex& vertex) {
                const Vec3 from = vertex.position - hub;
                return std::abs(from.x) < size.wheelWidth / 2 && std::hypot(from.y, from.z) < size.wheelRadius;
            };
            for (Fineness fineness : {Fineness::CloseUp, Fineness::Near})
                EXPECT_EQ(std::ranges::count_if(bodyMeshes(id, fineness).paint->geometry().vertices, isInTyre), 0);

            const Skin body = bodyHull(carShape(id), Fineness::CloseUp);
            // The side view takes z and y, so this asks for the body's surface right at the top of
            // the arch. No point there means that the arch cuts through the body's upper edge.
            // Otherwise surface plus flare must be level with the tyre's outer face.
            const auto overTyre = body.pointAt(CarView::Side, {hub.z, hub.y + carShape(id).archRadius()});
            ASSERT_TRUE(overTyre) << "the arch breaks through the wing";
            EXPECT_NEAR(overTyre->position.x + carShape(id).arch.flare, hub.x + size.wheelWidth / 2, 0.06f);
        }
    }
}

TEST_F(Cars, ShareMeshesButNotLooks) {
    CarModel mine = buildCarModel(newNode(), "Homa");
    const CarModel other = buildCarModel(newNode(), "Homa");
    // Compares the mesh handles themselves, so two equal copies would not pass.
    EXPECT_EQ(mine.paintedModels[0]->levels[0].parts[0].mesh, other.paintedModels[0]->levels[0].parts[0].mesh);
    EXPECT_NE(mine.paint, other.paint);
    EXPECT_NE(mine.rimPaint, other.rimPaint);
    EXPECT_NE(mine.window, other.window);
    EXPECT_NE(mine.driverClothes, other.driverClothes);
    mine.plates->setBody(plateStyles()[2].texture);
    EXPECT_TRUE(mine.plates->hasCustomBody());
    EXPECT_FALSE(other.plates->hasCustomBody());

    // A weak pointer does not keep the paint alive. It expires only when the last owner lets go,
    // so one part missed by setPaintMaterial() is enough to fail.
    const std::weak_ptr<Material> factoryPaint = mine.paint;
    mine.setPaintMaterial(materials::paint(rgb(0xff0000)));
    EXPECT_TRUE(factoryPaint.expired()) << "a part still has the old paint";
}

TEST_F(Cars, DentsShowWhereOneCarWasHitAndCanBeUndone) {
    const CarModel hit = buildCarModel(newNode(), "Dorna"), other = buildCarModel(newNode(), "Dorna");
    const Model &body = *hit.body->get<Model>(), &whole = *other.body->get<Model>();
    // Copied by value, as the dents change what bounds() returns.
    const Bounds before = body.bounds();

    hit.dents->show({.front = 1});
    EXPECT_LT(body.bounds().max.z, before.max.z - 0.1f);
    // Only the front was hit, so the tail must stay exactly where it was.
    EXPECT_EQ(body.bounds().min.z, before.min.z);
    EXPECT_LT(hit.body->find("frontPlate")->position().z, other.body->find("frontPlate")->position().z - 0.1f);
    // The two cars began with the same mesh, so the dent must go into a mesh of its own.
    EXPECT_EQ(whole.bounds().max.z, before.max.z);

    hit.dents->undo();
    // Undoing has to bring back the shared mesh itself, not a repaired copy of the dented one.
    EXPECT_EQ(body.levels[0].parts[0].mesh, whole.levels[0].parts[0].mesh);
    EXPECT_EQ(hit.body->find("frontPlate")->position(), other.body->find("frontPlate")->position());
}

TEST_F(Cars, PlatesShowAnyTextsInPersianDigits) {
    const CarModel car = buildCarModel(newNode(), "Dorna");
    // Gives the texts to the one car and returns a copy of its rear plate's pixels. The copy is
    // needed because the next call letters the same plates again.
    const auto lettering = [&](const PlateTexts& texts) {
        car.plates->setTexts(texts);
        const Pixmap& pixels =
            car.body->find("rearPlate")->get<Model>()->levels[0].parts[1].material->texture->pixels();
        return std::vector(pixels.data(), pixels.data() + pixels.size().x * pixels.size().y);
    };
    const auto typed = lettering({"12", "ب", "345", "67"});
    EXPECT_TRUE(typed == lettering({"۱۲", "ب", "۳۴۵", "۶۷"}));
    // A single changed digit must alter the pixels; without this, a plate that ignores its texts
    // would pass the line above.
    EXPECT_FALSE(typed == lettering({"12", "ب", "345", "68"}));
    // Overlong text and a byte that is not valid UTF-8 must neither throw nor leave the plate
    // blank.
    EXPECT_FALSE(lettering({}) == lettering({std::string(500, '8'), "\xff", "", ""}));
}

}  // namespace
}  // namespace qv
