/*
 * Builds the road as strips swept along the centre line, in a visible and a solid form. The
 * textured surface goes into a batch of its own; barriers, paint and colliders share a second one
 * with shorter reaches. The colliders are simpler shapes than what is seen: flat ground in three
 * bands and a plain wall at each barrier's face. Side -1 is the left and 1 the right throughout,
 * and a batch is finished only after everything has been added to it.
 */
#include "art/circuits/road.h"

#include "art/circuits/road_texture.h"
#include "art/scenery/scenery_batch.h"
#include "art/scenery/shapes.h"

namespace qv {
namespace {

constexpr float kerbRadius = 150;     ///< Metres. Tighter corners have kerbs,
constexpr float warningRadius = 100;  ///< and these a red and white barrier on their outside.
constexpr float kerbWidth = 1.3f;     ///< Metres.
constexpr float wallHeight = 12;      ///< Metres, of the unseen wall that rises from each barrier.
constexpr float paintLift = 0.012f;   ///< Metres above the asphalt.
constexpr Color red = rgb(0xd8352a), white = rgb(0xf2efe8), black = rgb(0x202126);

/// Sweeps a profile of (metres beyond the asphalt, height) points round the lap, facing the road and the sky.
Geometry sweep(const CentreLine& line, float side, const std::vector<Vec2>& profile, LoftOptions options = {}) {
    // One row more than there are stations closes the lap, so `line[count]` has to stand where
    // `line[0]` does.
    MeshBuilder::Rows rows(line.count() + 1);
    for (int i = 0; i <= line.count(); ++i)
        for (Vec2 point : profile) rows[i].push_back(line[i].beside(side, point.x) + axis::up * point.y);
    // The left side is a mirror image, which turns the faces over; flipping them makes them look
    // at the road again. This and the crease replace whatever the caller has passed.
    options.flipped = side < 0;
    options.crease = 20;
    return std::move(MeshBuilder().loft(rows, options).geometry());
}

/// The road with its verges, or the asphalt alone.
Geometry surface(const CircuitPlan& plan, bool withVerges) {
    const CentreLine& line = plan.line;
    // A whole number of repeats lets the texture meet itself at the start line. A lap of 40.3
    // texture lengths gets 40 repeats, each a little longer.
    const float margin = plan.road.margin(), repeats = std::round(line.length() / roadTextureLength);
    struct Column {
        float side, beyond, u;
    };
    std::vector<Column> columns{{-1, 0, roadTextureVerge}, {1, 0, 1 - roadTextureVerge}};
    if (withVerges) columns = {{-1, margin, 0}, columns[0], columns[1], {1, margin, 1}};

    Geometry mesh;
    const auto across = static_cast<std::uint32_t>(columns.size());
    for (int i = 0; i <= line.count(); ++i)
        for (std::uint32_t column = 0; column < across; ++column) {
            const auto [side, beyond, u] = columns[column];
            // `here` is read before the vertex is added, so it is that vertex's own index. With
            // four columns, the second vertex of the second row has `here` 5 and `behind` 1, and
            // joins the triangles 0, 4, 5 and 0, 5, 1. In the first row `behind` wraps round, but
            // is not used.
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size()), behind = here - across;
            mesh.vertices.push_back({line[i].beside(side, beyond), glm::cross(line[i].forward, line[i].right),
                                     Vec2(u, repeats * i / line.count())});
            if (i > 0 && column > 0)
                mesh.indices.insert(mesh.indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
        }
    return mesh;
}

Surface vergeSurface(RoadPlan::Verge verge) {
    if (verge == RoadPlan::Verge::Paving) return {};
    return {verge == RoadPlan::Verge::Grass ? Surface::Kind::Grass : Surface::Kind::Dirt, 0.85f};
}

void addColliders(SceneryBatch& batch, const CircuitPlan& plan) {
    const float verge = plan.road.vergeWidth;
    batch.addGround(surface(plan, false));
    for (float side : {-1, 1}) {
        batch.addGround(sweep(plan.line, side, {{0, 0}, {kerbWidth, 0}}));
        // The first 1.3 m beyond the asphalt keep the default surface, with or without a kerb. The
        // verge's own surface runs on 2 m past the barrier's face, so that the ground does not end
        // right at the wall.
        batch.addGround(sweep(plan.line, side, {{kerbWidth, 0}, {verge + 2, 0}}), vergeSurface(plan.road.verge));
        // Starts 3 m below the road, which leaves no gap at the foot of the wall. It is added as a
        // collider only and so is not drawn.
        batch.addObstacle(shapeOf(sweep(plan.line, side, {{verge, -3}, {verge, wallHeight}})));
    }
}

/// A barrier's section, from the foot of its face to its back, with the colour of each strip.
struct BarrierLook {
    // Holds one point more than there are colours. The first has to be the foot and the third the
    // top, as the far version of the barrier joins just these two.
    std::vector<Vec2> profile;
    std::vector<Color> colors;
};

BarrierLook barrierLook(const RoadPlan& road) {
    const float face = road.vergeWidth, back = road.margin();
    const Color concrete = rgb(0xd9d4c8), clay = rgb(0xcfa273),
                steel = road.verge == RoadPlan::Verge::Snow ? road.accent : rgb(0xd4d8dc);
    switch (road.barrier) {
        case RoadPlan::Barrier::Concrete:
            return {{{face, 0}, {face + 0.1f, 0.62f}, {face + 0.25f, 0.95f}, {back, 0}},
                    {concrete, road.accent, concrete}};
        case RoadPlan::Barrier::Wall:
            return {{{face, 0}, {face + 0.05f, 0.62f}, {face + 0.3f, 0.85f}, {back, 0}},
                    {clay, shade(clay, 1.14f), clay}};
        case RoadPlan::Barrier::Rail: break;
    }
    // The rail is a thin plate that hangs from 0.38 to 0.86 m, clear of the ground.
    return {{{face + 0.1f, 0.38f}, {face, 0.62f}, {face + 0.1f, 0.86f}, {face + 0.12f, 0.38f}}, {steel, steel, steel}};
}

void addBarrier(SceneryBatch& batch, const CircuitPlan& plan, float side) {
    const BarrierLook look = barrierLook(plan.road);
    const auto color = [&](int index, int strip) {
        // Curvature is positive in a bend to the right, whose outside is the left. At a radius of
        // 80 m it is 0.0125: on side -1 that exceeds 0.01 and gives stripes, while side 1 gets
        // -0.0125 and keeps its own colours.
        if (plan.line[index].curvature * -side > 1 / warningRadius) return index % 2 ? red : white;
        return shade(look.colors[strip], index % 2 ? 1 : 0.93f);
    };
    batch.add(sweep(plan.line, side, look.profile, {.cellColor = color}), plainMaterial(), Seen::Near);
    // From afar one strip is enough. It takes the first colour, so the accent band of a concrete
    // barrier is seen only from near.
    batch.add(sweep(plan.line, side, {look.profile[0], look.profile[2]}, {.cellColor = color}), plainMaterial(),
              Seen::Far);
    if (plan.road.barrier != RoadPlan::Barrier::Rail) return;

    MeshBuilder posts;
    posts.color(rgb(0x6c7076));
    for (int i = 0; i < plan.line.count(); i += 2) {
        // Posts stand behind the plate and end at 0.84 m, just under its upper edge.
        const auto placed = posts.at(plan.line[i].beside(side, plan.road.vergeWidth + 0.26f));
        posts.lathe({{0.17f, 0}, {0.17f, 0.84f}}, 3, crease::smooth);
    }
    batch.add(posts.geometry(), plainMaterial(), Seen::Near);
}

void paintKerbs(MeshBuilder& paint, const CentreLine& line) {
    const Vec3 lift = axis::up * paintLift;
    for (int stripe = 0; stripe < 2 * line.count(); ++stripe) {
        if (std::abs(line[stripe / 2].curvature) < 1 / kerbRadius) continue;
        // Each station's step holds two stripes, both judged by that station's curvature. With a
        // step of 4 m, stripe 5 runs from 10 to 12 m and belongs to station 2.
        const Station from = line.at(stripe * line.step() / 2), to = line.at((stripe + 1) * line.step() / 2);
        paint.color(stripe % 2 ? red : white);
        paint.quad(from.beside(1, 0) + lift, to.beside(1, 0) + lift, to.beside(1, kerbWidth) + lift,
                   from.beside(1, kerbWidth) + lift);
        // Here the outer edge comes first, the reverse of the right side, so that both quads face
        // the sky.
        paint.quad(from.beside(-1, kerbWidth) + lift, to.beside(-1, kerbWidth) + lift, to.beside(-1, 0) + lift,
                   from.beside(-1, 0) + lift);
    }
}

void paintStart(MeshBuilder& paint, const Station& start, const std::vector<Pose>& grid) {
    for (const Pose& slot : grid) {
        const auto placed = paint.at(placement(slot));
        paint.color(white).floor({0, paintLift, 2.9f}, {3, 0.25f});
        // Runs from 1.275 to 2.775 m, where the front line begins, and its outer edge at 1.5 m
        // matches that line's end.
        for (float x : {-1.4f, 1.4f}) paint.floor({x, paintLift, 2.025f}, {0.2f, 1.5f});
    }
    const auto placed = paint.at(placement(start.pose()));
    // Rounding down and then sharing out the width fills the road with whole squares: 12.6 m gives
    // 12 squares of 1.05 m. The road must be at least 1 m wide, or the division would be by 0.
    const int squares = static_cast<int>(start.halfWidth * 2);
    const float square = start.halfWidth * 2 / squares;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < squares; ++column)
            paint.color((row + column) % 2 ? black : white)
                .floor({(column + 0.5f) * square - start.halfWidth, paintLift, (row - 1) * square}, Vec2(square));
}

}  // namespace

void buildRoad(Node& parent, const CircuitPlan& plan, const std::vector<Pose>& grid) {
    // The surface has a batch to itself because its chunks are larger and it is given no near or
    // far reach.
    SceneryBatch asphalt({.chunkSize = 450, .castsShadow = false});
    asphalt.add(surface(plan, true), materials::textured(roadTexture(plan)));
    asphalt.finish(parent);

    SceneryBatch batch({.chunkSize = 200, .nearReach = 90, .farReach = 300, .castsShadow = false});
    for (float side : {-1, 1}) addBarrier(batch, plan, side);

    MeshBuilder paint;
    paintKerbs(paint, plan.line);
    paintStart(paint, plan.line[0], grid);
    batch.add(paint.geometry(), materials::make({.decal = 1}), Seen::Near);

    addColliders(batch, plan);
    batch.finish(parent);
}

}  // namespace qv
