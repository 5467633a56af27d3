// A piece of town while it is being laid out: its ground, its markings, and what stands on them. Everything is placed
// on the map, at the height of an island unless it says otherwise.
#pragma once

#include "art/town/ground.h"
#include "art/town/road_paint.h"
#include "art/town/street_cars.h"

namespace qv::town {

/// What kind of buildings line a street.
enum class Quarter { Shops, Homes, Towers, OldTown, Bazaar };
enum class Plant { Plane, Cypress, Palm, Blossom, Bush, Flowers };

class Townscape {
public:
    /// Metres from the front of a row of buildings to its back.
    static constexpr float rowDepth = 14;

    explicit Townscape(int seed);

    void put(const Prop& prop, Vec2 point, float heading = 0, float height = islandHeight);
    /// Any of the street cars, on the asphalt.
    void parkCar(Vec2 point, float heading);
    void plant(Plant kind, Vec2 point);
    /// From end to end, about `pitch` metres apart.
    void plantRow(Plant kind, Vec2 from, Vec2 to, float pitch);
    /// A lamp whose arm points along `heading`.
    void lamp(Vec2 point, float heading) { put(lamp_, point, heading); }
    /// Buildings side by side, with their fronts on the line and facing its left. `openEnds` shows its two ends.
    void buildRow(Quarter quarter, Vec2 from, Vec2 to, bool openEnds = true);
    /// Hills on a circle, which hide where the land ends.
    void hills(Vec2 centre, float radius, Color low, Color high);
    /// An unseen wall on the left of a line, too tall to jump.
    void fence(Vec2 from, Vec2 to);

    /// Each makes the nodes of its part below `parent`, which stands at the world's origin.
    void finishGround(Node& parent) { ground.finish(parent.addChild("ground")); }
    void finishProps(Node& parent);

    Random random;
    Ground ground;
    RoadPaint paint;

private:
    Prop house(Quarter quarter, float width, bool atEnd);

    SceneryBatch buildings_{{.chunkSize = 140, .nearReach = 60}};
    SceneryBatch plants_{{.nearReach = 55, .farReach = 260}};

    SceneryBatch hills_{{.chunkSize = 1e5f, .nearReach = 1e5f, .castsShadow = false}};
    std::vector<Prop> plantKinds_;
    Prop lamp_;
    std::vector<TrafficModel> cars_ = streetCars();
    std::vector<std::pair<const TrafficModel*, Pose>> parked_;
};

}  // namespace qv::town
