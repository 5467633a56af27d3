/*
 * Builds the land as one mesh of triangles and answers questions about it. The constructor lays
 * points along both barriers, scatters sparser ones outward, then joins them all and files the
 * faces by map square. That order matters: the open points are spread round the bounds of the
 * roadside ones, and joining knows roadside points by their low indices. Heights are looked up in
 * the finished faces, not in the formula that shaped them, so props stand on the ground that is
 * drawn.
 */
#include "art/circuits/terrain.h"

#include "art/scenery/noise.h"
#include "art/scenery/scenery_batch.h"
#include "art/scenery/shapes.h"
#include "art/scenery/triangulation.h"

namespace qv {
namespace {

/// How far apart the ground's points are, up to a distance from the barrier; all in metres.
struct Band {
    float spacing, reach;
};
constexpr Band bands[] = {{13, 30}, {24, 110}, {44, 330}, {100, 800}};
constexpr float clearOfBarrier = 4;  ///< Metres. A nearer point could draw a triangle across the road.
constexpr float bankWidth = 14;      ///< Metres from a shore to the top of its bank.
constexpr float cellSize = 40;       ///< Metres a side, of the squares by which faces are looked up.
constexpr Color snow = rgb(0xf2f5fa);

// Rounds down, not toward zero, so that -10 falls in square -1 and not in square 0 along with 10.
IVec2 cellOf(Vec2 point) {
    return IVec2(glm::floor(point / cellSize));
}

/// The road's height nearby; between two stretches, a blend of both.
float roadLevel(const CentreLine& line, Vec2 point) {
    float sum = 0, weights = 0;
    for (int i = 0; i < line.count(); i += 3) {
        const Vec3 position = line.stations()[i].position;
        const Vec2 offset = point - onMap(position);
        // The added 1 keeps the weight finite at a station itself. The fourth power lets the
        // nearest road win: stations 10 and 20 m away weigh about 16 to 1.
        const float squared = glm::dot(offset, offset) + 1, weight = 1 / (squared * squared);
        sum += position.y * weight;
        weights += weight;
    }
    return sum / weights;
}

float riseOf(const LandPlan::Hill& hill, Vec2 point) {
    // 1 in the middle of the hill, 0 at its foot and beyond. With a radius of 100 m, a peaked hill
    // is at full height only within about 6 m of the middle, the other kind within 40 m.
    const float inward = clamp01(1 - glm::distance(point, hill.at) / hill.radius);
    return hill.height *
           (hill.peaked ? std::pow(std::min(inward * 1.06f, 1.f), 1.5f) : glm::smoothstep(0.f, 0.6f, inward));
}

void addWater(Node& parent, const LandPlan::Water& water) {
    const Vec2 along = water.to - water.from;
    const float heading = std::atan2(along.x, along.y);
    std::vector<Vec3> outline;
    for (int i = 0; i < 24; ++i) {
        // Twelve points round each end, from -82.5 to 82.5 degrees and from 97.5 to 262.5, make a
        // strip with round ends. It reaches a bank's width past the shore, where the ground is
        // kept above the water and hides its edge.
        const float angle = heading + (i - 5.5f) * pi / 12;
        const Vec2 point =
            (i < 12 ? water.to : water.from) + Vec2(std::sin(angle), std::cos(angle)) * (water.radius + bankWidth);
        outline.emplace_back(point.x, water.level, point.y);
    }
    parent.addChild("water")
        .add<Model>(MeshBuilder().polygon(outline).build(), materials::paint(water.color, 0.3f))
        .castsShadow = false;
}

}  // namespace

Terrain::Terrain(const CircuitPlan& plan) : plan_(plan) {
    addRoadsidePoints();
    addOpenPoints();
    joinPoints();
}

// Station i gives points 2i and 2i + 1. They must come first in the list, because `joinPoints`
// takes indices below twice the station count for roadside ones.
void Terrain::addRoadsidePoints() {
    for (const Station& station : plan_.line.stations())
        for (float side : {-1, 1}) points_.push_back(station.beside(side, plan_.road.margin()));
}

void Terrain::addOpenPoints() {
    Bounds road;
    for (Vec3 point : points_) road.include(point);
    Random random(plan_.seed);
    float begin = clearOfBarrier;
    for (const auto [spacing, reach] : bands) {
        for (float x = road.min.x - reach; x < road.max.x + reach; x += spacing)
            for (float z = road.min.z - reach; z < road.max.z + reach; z += spacing) {
                // Each band lays its grid over the whole area, and the test below keeps only its
                // own ring. The jitter stays within 0.3 of the spacing, so points 13 m apart come
                // no nearer than 5.2 m.
                const Vec2 point = Vec2(x, z) + Vec2{random.between(-1, 1), random.between(-1, 1)} * (spacing * 0.3f);
                const float gap = gapToBarrier(point);
                // Shores are drawn finely too, or they would be ragged.
                const float distance = std::min(gap, std::abs(distanceFromShore(point)) * 2 + 20 + gap / 4);
                if (distance >= begin && distance < reach) points_.emplace_back(point.x, shapedHeight(point), point.y);
            }
        // A quarter of the spacing is left empty between bands, so that their points do not crowd.
        begin = reach + spacing / 4;
    }
}

void Terrain::joinPoints() {
    std::vector<Vec2> flat;
    flat.reserve(points_.size());
    for (Vec3 point : points_) flat.push_back(onMap(point));
    for (const Face& face : triangulate(flat)) {
        const Vec2 a = flat[face[0]], b = flat[face[1]], c = flat[face[2]];
        const bool joinsRoadsides = std::ranges::max(face) < 2 * plan_.line.count();
        // A face with three roadside corners may lie across the road or fill the inside of a bend.
        // Its middle tells which: more than a metre inside the barrier means road, and the face is
        // dropped.
        if (joinsRoadsides && gapToBarrier((a + b + c) / 3.f) < -1) continue;
        // Filed under each square that its bounding box touches, so a lookup has to search only
        // the square of its own point.
        const IVec2 first = cellOf(glm::min(a, glm::min(b, c))), last = cellOf(glm::max(a, glm::max(b, c)));
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y) facesInCell_[{x, y}].push_back(static_cast<int>(faces_.size()));
        faces_.push_back(face);
    }
}

float Terrain::gapToBarrier(Vec2 point) const {
    return plan_.line.nearest(point).gap - plan_.road.margin();
}

float Terrain::distanceFromShore(Vec2 point) const {
    // Without any water the distance stays at this maximum, and all the land is dry.
    float least = std::numeric_limits<float>::max();
    for (const LandPlan::Water& water : plan_.land.waters) least = std::min(least, water.distanceFromShore(point));
    return least;
}

bool Terrain::isDry(Vec2 point) const {
    return distanceFromShore(point) > bankWidth / 3;
}

float Terrain::shapedHeight(Vec2 point) const {
    const LandPlan& land = plan_.land;
    // `land.level` moves the start of the rise outward: up to there the ground keeps close to the
    // road's height, and the relief fades in over the next 46 m.
    const float beyond = gapToBarrier(point) - land.level;
    float rise = land.relief * (0.35f + layeredNoise(point / land.reliefSpan, plan_.seed));
    rise += land.rim * glm::smoothstep(70.f, 380.f, beyond) * (1 + 0.6f * layeredNoise(point / 190.f, plan_.seed + 9));
    for (const LandPlan::Hill& hill : land.hills) rise += riseOf(hill, point);
    float height = roadLevel(plan_.line, point) + rise * glm::smoothstep(-4.f, 46.f, beyond);

    for (const LandPlan::Water& water : land.waters) {
        const float inland = water.distanceFromShore(point);
        // A slope of one in four, from 3 m under the water, reached 12 m out, to 2 m above it,
        // reached 8 m inland.
        const float bank = water.level + glm::clamp(inland * 0.25f, -3.f, 2.f);
        // High ground needs a longer way down to the bank: 10 m above the water it takes 14 + 15 =
        // 29 m.
        const float reach = bankWidth + std::abs(height - water.level) * 1.5f;
        height = glm::mix(bank, height, glm::smoothstep(0.f, reach, inland));
        // Near the shore low land is lifted to the bank, or it would lie below the water's level.
        if (inland < 2 * bankWidth) height = std::max(height, bank);
    }
    return height;
}

std::optional<float> Terrain::heightAt(Vec2 point) const {
    const IVec2 cell = cellOf(point);
    const auto found = facesInCell_.find({cell.x, cell.y});
    if (found == facesInCell_.end()) return {};
    // Twice the signed area between an edge and the point. Three values of at least zero mean that
    // the point is inside, and they serve as weights for the corners' heights. This relies on all
    // faces being wound the same way.
    const auto area = [&](Vec3 from, Vec3 to) {
        return (from.z - point.y) * (to.x - point.x) - (from.x - point.x) * (to.z - point.y);
    };
    for (int index : found->second) {
        const Vec3 a = points_[faces_[index][0]], b = points_[faces_[index][1]], c = points_[faces_[index][2]];
        const Vec3 weights(area(b, c), area(c, a), area(a, b));
        if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0)
            return glm::dot(weights, Vec3(a.y, b.y, c.y)) / (weights.x + weights.y + weights.z);
    }
    return {};
}

Color Terrain::colorOf(Vec3 middle, Vec3 normal) const {
    const LandPlan& land = plan_.land;
    const float patch = layeredNoise(onMap(middle) / 55.f, plan_.seed + 5), grain = cellNoise(IVec2(onMap(middle)));
    Color color = glm::mix(land.ground, land.patches, glm::smoothstep(-0.15f, 0.35f, patch));
    const float aboveSnowLine = middle.y - land.snowLine + patch * 22;
    color = glm::mix(color, land.cliffs, glm::smoothstep(-50.f, -15.f, aboveSnowLine));
    // Rock shows from a slope of about 26 degrees and covers the face from about 41. Snow, chosen
    // last, hides both.
    color = glm::mix(color, land.cliffs, glm::smoothstep(0.1f, 0.24f, 1 - normal.y));
    return shade(aboveSnowLine > 0 ? snow : color, 1 + 0.025f * grain);
}

void Terrain::addModels(Node& parent) const {
    Geometry ground;
    for (const Face& face : faces_) {
        const Vec3 a = points_[face[0]], b = points_[face[1]], c = points_[face[2]];
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const Pixel color = toPixel(colorOf((a + b + c) / 3.f, normal));
        // Corners are not shared between faces, so each face keeps one normal and one colour and
        // looks flat.
        for (Vec3 corner : {a, b, c}) {
            ground.indices.push_back(static_cast<std::uint32_t>(ground.vertices.size()));
            ground.vertices.push_back({corner, normal, Vec2(0), color});
        }
    }
    // The ground has no coarser model to change to, hence the endless reach.
    SceneryBatch batch({.chunkSize = 450, .nearReach = std::numeric_limits<float>::infinity(), .castsShadow = false});
    batch.add(ground, plainMaterial(), Seen::Near);
    batch.finish(parent);
    for (const LandPlan::Water& water : plan_.land.waters) addWater(parent, water);
}

}  // namespace qv
