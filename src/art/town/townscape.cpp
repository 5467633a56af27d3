/*
 * Lays out what stands on a piece of town and collects it in three batches: buildings with the
 * props, plants, and hills. The calls that place things add to these batches or to the list of
 * parked cars, and `finishProps` turns it all into nodes at the end, so it comes after the last of
 * them. Choices come from the one `random`, which makes a layout depend on the seed and on the
 * order of the calls.
 */
#include "art/town/townscape.h"

#include "art/scenery/nature.h"
#include "art/town/buildings.h"
#include "art/town/landmarks.h"
#include "art/town/street_props.h"

namespace qv::town {
namespace {

constexpr float fenceHeight = 60, fenceThickness = 2;  // Metres.

constexpr float parkedCarReach = 140;  ///< Metres from the camera.

struct Growth {
    float least, most;  ///< Of its scale.
    float trunk;        ///< Metres across; 0 for what a car drives through.
};
// In the order of `Plant`, as is `plantKinds_`. A new kind needs an entry at the same place in all
// three.
constexpr Growth growths[] = {{0.7f, 0.95f, 0.5f},  {0.7f, 1.1f, 0.6f}, {0.85f, 1.2f, 0.5f},
                              {0.45f, 0.6f, 0.35f}, {0.7f, 1.1f, 0},    {0.7f, 1, 0}};

float typicalWidth(Quarter quarter) {
    return quarter == Quarter::Towers ? 27 : quarter == Quarter::OldTown ? 17 : 15;
}

}  // namespace

Townscape::Townscape(int seed)
    : random(seed),
      plantKinds_{props::planeTree(), props::cypress(), props::palm(), props::planeTree(2, rgb(0xd873a4)),
                  props::bush(),      props::flowers()},
      lamp_(streetLamp()) {}

void Townscape::put(const Prop& prop, Vec2 point, float heading, float height) {
    buildings_.bake(prop, {lifted(point, height), heading});
}

void Townscape::parkCar(Vec2 point, float heading) {
    // Keeps a pointer into `cars_`, so that list must not change once a car is parked. The car's
    // look is only spawned in `finishProps`.
    const auto& [car, pose] =
        parked_.emplace_back(&random.pick(cars_), Pose{lifted(point), fromEuler({0, heading, 0})});
    // Raised by half its height, so that the box stands on the asphalt.
    buildings_.addObstacle(Shape::box(car->size, {0, car->size.y / 2, 0}), pose);
}

void Townscape::plant(Plant kind, Vec2 point) {
    const Growth& growth = growths[static_cast<int>(kind)];
    const Color tint{random.between(0.85f, 1.12f), random.between(0.92f, 1.04f), random.between(0.8f, 1), 1};
    const Vec3 foot = lifted(point, islandHeight);
    plants_.repeat(plantKinds_[static_cast<int>(kind)],
                   {foot, random.between(0, 360), Vec3(random.between(growth.least, growth.most)), tint});
    // The trunk's box is 2.4 m high from the ground and ignores the random scale.
    if (growth.trunk > 0) plants_.addObstacle(Shape::box({growth.trunk, 2.4f, growth.trunk}, foot + Vec3(0, 1.2f, 0)));
}

void Townscape::plantRow(Plant kind, Vec2 from, Vec2 to, float pitch) {
    // The pitch is adjusted to fit: 23 m at a pitch of 5 gives 5 gaps of 4.6 m and so 6 plants.
    // Even a very short row has one at each end.
    const int gaps = std::max(1, static_cast<int>(std::lround(glm::distance(from, to) / pitch)));
    for (int i = 0; i <= gaps; ++i) plant(kind, glm::mix(from, to, static_cast<float>(i) / gaps));
}

// Old houses and towers return early. The rest are ordinary buildings, including the towers'
// quarter in 4 cases of 10; homes get 1 to 4 storeys and the others 2 to 5.
Prop Townscape::house(Quarter quarter, float width, bool atEnd) {
    const int seed = random.below(1 << 20);
    const Vec2 size{width, rowDepth};
    if (quarter == Quarter::OldTown) return oldHouse(seed, size);
    if (quarter == Quarter::Towers && random.chance(0.6f)) return towerBlock(seed, size);
    const bool shops = random.chance(quarter == Quarter::Homes ? 0.2f : 0.9f);
    const GroundFloor floor = !shops ? GroundFloor::Homes : atEnd ? GroundFloor::CornerShops : GroundFloor::Shops;
    const int storeys = (quarter == Quarter::Homes ? 1 : 2) + random.below(4);
    return building({size, storeys, static_cast<Facade>(random.below(6)), floor, seed, !atEnd});
}

void Townscape::buildRow(Quarter quarter, Vec2 from, Vec2 to, bool openEnds) {
    const float length = glm::distance(from, to);
    // The two ends must differ, since this divides by their distance. Buildings extend to the
    // right of the line and face left, against `back`.
    const Vec2 along = (to - from) / length, back = rightOf(along);
    if (quarter == Quarter::Bazaar)
        return put(bazaar(static_cast<int>(length / 6), openEnds), (from + to) / 2.f + back * 6.f, headingOf(-back));

    // Rounded to the nearest whole building: 100 m of homes at 15 m gives 7.
    const int count = std::max(1, static_cast<int>(std::lround(length / typicalWidth(quarter))));
    float start = 0;
    for (int i = 1; i <= count; ++i) {
        // Inner walls shift by up to a tenth of a share, so widths stay between 0.8 and 1.2 shares
        // and never turn negative. The last one ends exactly at `length`.
        const float end = i == count ? length : (i + random.between(-0.1f, 0.1f)) * length / count;
        // Half the depth puts the front on the line. Every other building stands 0.45 m further
        // back, which breaks up the row.
        const float setBack = rowDepth / 2 + (i % 2) * 0.45f;
        put(house(quarter, end - start, openEnds && (i == 1 || i == count)),
            from + along * ((start + end) / 2) + back * setBack, headingOf(-back));
        start = end;
    }
}

void Townscape::hills(Vec2 centre, float radius, Color low, Color high) {
    constexpr int count = 22;
    MeshBuilder mesh;
    for (int i = 0; i < count; ++i) {
        // Hills are at least 0.4 radii across before roughening, and their centres about 0.3
        // apart, so neighbours overlap and close the ring. The foot at -3 keeps their edges below
        // the ground.
        const float size = radius * random.between(0.2f, 0.27f), height = size * random.between(0.22f, 0.42f);
        const auto placed = mesh.at(lifted(centre + toward(360.f * i / count) * radius * random.between(1, 1.1f)));
        roughLathe(mesh, random, {{size, -3}, {size * 0.5f, height * 0.65f}, {0, height}}, 7, 0.15f, low, high);
    }
    hills_.add(mesh.geometry(), plainMaterial(), Seen::Near);
}

void Townscape::fence(Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    // Lengthened by its thickness so that fences meeting at a corner overlap. It lies wholly on
    // the left of the line and starts 1 m below the ground.
    buildings_.addObstacle(Shape::box({fenceThickness, fenceHeight, glm::distance(from, to) + fenceThickness},
                                      {-fenceThickness / 2, fenceHeight / 2 - 1, 0}),
                           {lifted((from + to) / 2.f), facing(lifted(along))});
}

void Townscape::finishProps(Node& parent) {
    // Road paint joins the buildings' batch, so this has to happen before that batch is finished.
    buildings_.add(paint.geometry(), material(), Seen::Near);
    buildings_.finish(parent.addChild("buildings"));
    plants_.finish(parent.addChild("plants"));
    Node& cars = parent.addChild("parked cars");
    for (const auto& [car, pose] : parked_)
        cars.spawn(car->look, pose).findBelow<Model>()->levels.back().reach = parkedCarReach;
    hills_.finish(parent.addChild("hills"));
}

}  // namespace qv::town
