/*
 * Models the sights of the open country, from beasts and a tent to spans over the road, and
 * returns each as a Prop with a near and a far mesh. A function fills a MeshBuilder, whose colour
 * stays in force for the shapes that follow, and hands it to plainProp: the same mesh twice, or a
 * plainer one for far. Where chance plays a part, its generator is local and seeded by a constant
 * or by the caller, so the same arguments give the same shape.
 */
#include "art/circuits/sights.h"
#include "art/scenery/shapes.h"

namespace qv::sights {
namespace {

constexpr Color white = rgb(0xf2efe8), red = rgb(0xcc3a2c), black = rgb(0x4c423c), steel = rgb(0x70767e);
constexpr Color timber = rgb(0x7a4c2c), concrete = rgb(0xc4c0b6), glass = rgb(0x35607c), gold = rgb(0xe9b63c);

// `stance` holds half the distances between the legs, along X and Z. A leg starts 0.3 m below the
// ground, so that a slight slope leaves no gap under it, and takes the colour that the caller has
// set.
void legs(MeshBuilder& mesh, Vec2 stance, float height, float radius) {
    for (float x : {-stance.x, stance.x})
        for (float z : {-stance.y, stance.y}) {
            const auto placed = mesh.at({x, 0, z});
            mesh.lathe({{radius * 0.6f, -0.3f}, {radius, height}}, 3, crease::smooth);
        }
}

}  // namespace

Prop camel() {
    const Color coat = rgb(0xa8733e);
    Random random(1);
    MeshBuilder mesh;
    lump(mesh, random, {0, 2, 0}, {1.25f, 0.6f, 0.55f}, 6, shade(coat, 0.85f), coat);
    lump(mesh, random, {0, 2.45f, 0}, {0.6f, 0.6f, 0.58f}, 4, red, red);
    legs(mesh.color(coat), {0.75f, 0.25f}, 1.8f, 0.17f);
    mesh.extrude(
        {{1, 2.2f}, {1.55f, 2.1f}, {1.7f, 3.15f}, {2.4f, 3}, {2.35f, 2.8f}, {2, 2.75f}, {1.8f, 1.8f}, {1, 1.7f}},
        -0.14f, 0.14f);
    return plainProp(mesh, mesh);
}

// Openings above 1 keep the rock outside the span up to a height of 9 m; above that it closes over
// the road. With a span of 30, the inner edge lies 16.8 m from the middle at height 3, 4.5 m at
// 16, and 3 m past the middle at 17, where the two sides run into each other and leave no slit.
Prop rockArch(float span, Color color) {
    // Slabs of rock, each reaching farther over the road than the one below, until the two sides meet.
    struct Layer {
        float height, opening, width;  ///< Metres; the opening is a share of the span.
    };
    constexpr Layer layers[] = {{-6, 1.05f, 26}, {3, 1.12f, 19},  {8, 1.1f, 15},   {9, 1.2f, 13}, {13, 0.9f, 16},
                                {16, 0.3f, 22},  {17, -0.2f, 25}, {22, -0.3f, 25}, {23, 0, 17}};
    constexpr Vec2 section[] = {{0, -0.55f}, {0.45f, -1}, {0.9f, -0.7f}, {1, 0.4f}, {0.5f, 1}, {0, 0.6f}};
    Random random(3);
    MeshBuilder mesh;
    for (float side : {-1.f, 1.f}) {
        MeshBuilder::Rows rows;
        for (const auto [height, opening, width] : layers) {
            std::vector<Vec3>& row = rows.emplace_back();
            // X is shifted outward only, so chance cannot narrow the opening. Heights shift by 0.4
            // m at most, and the closest layers are 1 m apart, so no layer passes the next.
            for (Vec2 point : section)
                row.push_back({opening * span / 2 + point.x * width + random.between(0, 1.6f),
                               height + random.between(-0.4f, 0.4f),
                               point.y * (11 - height * 0.25f) + random.between(-1, 1)});
        }
        const auto strata = [&](int row, int) { return shade(color, row % 2 ? 0.9f : 1.06f); };
        // Both sides are modelled toward +X, and a scale of -1 turns one over to the other side of
        // the road. Its 1.12 times greater height, and a generator that runs on between the two,
        // keep them from being mirror images.
        const auto mirrored = mesh.at(Vec3(0), Vec3(0), {side, side > 0 ? 1 : 1.12f, 1});
        mesh.color(color).loft(rows, {.crease = crease::flat, .closed = true, .capped = true, .cellColor = strata});
    }
    return plainProp(mesh, mesh);
}

Prop lodge(int seed) {
    constexpr Color roofs[] = {red, rgb(0x2c78a8), rgb(0xe07830), rgb(0x2c8060)}, plasters[] = {white, rgb(0xe8d4a8)};
    Random random(seed);
    // An odd seed gives low eaves and one row of windows, an even seed high eaves and two. The
    // window loop starts at 1.1 and stops below `eaves - 1`: for 3.4 that leaves 1.1 alone, for 6
    // it leaves 1.1 and 3.9.
    const float half = random.between(3.8f, 5), eaves = seed % 2 ? 3.4f : 6, ridge = eaves + half * 0.75f;
    MeshBuilder far;
    far.color(random.pick(plasters)).extrude({{-half, 0}, {-half, eaves}, {0, ridge}, {half, eaves}, {half, 0}}, -5, 5);
    const Vec2 left{-half - 1, eaves - 0.7f}, right{half + 1, eaves - 0.7f}, top{0, ridge + 0.05f}, up{0, 0.35f};
    far.color(roofs[seed % std::size(roofs)]).extrude({left, left + up, top + up, right + up, right, top}, -5.8f, 6.4f);

    // The copy has to follow the walls and the roof, which both meshes need. Frames, door and
    // balcony go into `near` alone.
    MeshBuilder near = far;
    for (int side = 0; side < 4; ++side) {
        const auto turnedNear = near.at(Vec3(0), {0, 90.f * side, 0}), turnedFar = far.at(Vec3(0), {0, 90.f * side, 0});
        const float out = side % 2 ? half : 5;
        for (float y = 1.1f; y < eaves - 1; y += 2.8f)
            for (float x : {-2.2f, 2.2f}) {
                // The frame lies 0.07 m behind the glass, as two faces in one plane would flicker.
                // It is 0.24 m taller and starts 0.12 m lower, so an equal edge shows above and
                // below.
                signFace(near.color(timber), {x, y - 0.12f, out + 0.05f}, {2, 1.54f});
                for (MeshBuilder* mesh : {&near, &far}) signFace(mesh->color(glass), {x, y, out + 0.12f}, {1.1f, 1.3f});
            }
    }
    signFace(near.color(timber), {0, 0, 5.05f}, {1.3f, 2.3f});
    near.box({0, 2.9f, 5.6f}, {2 * half, 0.7f, 1.2f});
    return plainProp(near, far);
}

Prop tent() {
    MeshBuilder::Rows rows;
    for (int i = 0; i <= 6; ++i) {
        const float x = 4.5f - 1.5f * i, ridge = i % 6 == 0 ? 1.3f : i % 2 ? 3.2f : 2.6f;
        rows.push_back({{x, -0.6f, -3.2f},
                        {x, 1.1f, -2.8f},
                        {x, 1.4f, -2.6f},
                        {x, ridge, 0},
                        {x, 1.4f, 2.6f},
                        {x, 1.1f, 2.8f},
                        {x, -0.6f, 3.2f}});
    }
    MeshBuilder mesh;
    // Strips 1 and 4 are the narrow bands between 1.1 and 1.4 m on either side. Another point in
    // the section would shift these numbers.
    mesh.color(black).loft(rows, {.crease = crease::flat, .capped = true, .cellColor = [](int row, int strip) {
                                      return strip != 1 && strip != 4 ? black : row % 2 ? red : gold;
                                  }});
    return plainProp(mesh, mesh);
}

Prop sheep() {
    Random random(1);
    MeshBuilder far;
    lump(far, random, {0, 0.8f, 0}, {0.8f, 0.5f, 0.5f}, 5, rgb(0xd8d0c0), white);
    MeshBuilder near = far;
    legs(near.color(black), {0.4f, 0.2f}, 0.5f, 0.09f);
    near.cone({0.65f, 1, 0}, {1.15f, 0.7f, 0}, 0.22f, 0.08f, 4);
    return plainProp(near, far);
}

Prop windTurbine() {
    MeshBuilder mesh;
    mesh.color(white).lathe({{1.3f, -4}, {0.65f, 34}}, 6, crease::smooth).box({0, 34.5f, 0}, {1.6f, 1.6f, 4});
    for (int blade = 0; blade < 3; ++blade) {
        const auto turned = mesh.at({0, 34.5f, 2.2f}, {0, 0, 20 + 120.f * blade}, {1, 1, 0.35f});
        mesh.lathe({{0.4f, 0}, {1.1f, 3.5f}, {0.15f, 17}}, 4, crease::smooth);
    }
    return plainProp(mesh, mesh);
}

// One bay of a row along the road. The slab is 8 m deep and has a frame at one end only, so the
// next bay brings the next frame. The legs begin at `half`, just outside the span.
Prop gallery(float span) {
    const float half = span / 2;
    MeshBuilder mesh;
    mesh.color(concrete).box({0, 7.6f, 0}, {span + 3, 1.2f, 8});
    mesh.color(shade(concrete, 0.9f))
        .extrude({{-half - 1.2f, -3},
                  {-half - 1.2f, 7.1f},
                  {half + 1.2f, 7.1f},
                  {half + 1.2f, -3},
                  {half, -3},
                  {half, 4.6f},
                  {half - 2.5f, 6.2f},
                  {2.5f - half, 6.2f},
                  {-half, 4.6f},
                  {-half, -3}},
                 -3.9f, -2.7f);
    return plainProp(mesh, mesh);
}

Prop cableCar(float span) {
    const float reach = span / 2 + 22, height = 21, sag = 2.5f;
    const auto onCable = [&](float share, float z) {
        return Vec3(share * reach, height - sag * (1 - share * share), z);
    };
    MeshBuilder mesh;
    // `side` picks a mast along X and also a cable along Z, so each pass builds one mast and one
    // cable of full length.
    for (float side : {-1.f, 1.f}) {
        mesh.color(red).cone({side * reach, -25, 0}, {side * reach, height, 0}, 1.6f, 0.5f, 4, crease::flat);
        mesh.box({side * reach, height, 0}, {1.6f, 0.6f, 7});
        for (float share = -1; share < 1; share += 0.5f)
            mesh.color(black).cylinder(onCable(share, side * 3), onCable(share + 0.5f, side * 3), 0.09f, 3);
        // Cars hang at shares of -0.5, 0 and 0.5, where the straight pieces of cable meet the
        // curve. The lowest floor is at 18.5 - 4.8 = 13.7 m.
        for (float share : {side * 0.5f, side > 0 ? -0.5f : 0.f}) {
            const auto hung = mesh.at(onCable(share, side * 3));
            mesh.color(steel).cylinder(Vec3(0), {0, -2, 0}, 0.1f, 3);
            mesh.color(side > 0 ? red : gold).lathe({{0, -4.8f}, {1.2f, -4.8f}, {1.6f, -3.6f}}, 6, crease::flat);
            mesh.lathe({{1.5f, -2.5f}, {0, -1.8f}}, 6, crease::flat);
            mesh.color(glass).lathe({{1.6f, -3.6f}, {1.5f, -2.5f}}, 6, crease::flat);
        }
    }
    return plainProp(mesh, mesh);
}

}  // namespace qv::sights
