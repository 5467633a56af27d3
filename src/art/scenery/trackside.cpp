/*
 * Builds trackside props out of coloured shapes, without a picture. Each function fills a mesh
 * from fixed measurements and hands it to `plainProp`, which takes a near and a far version where
 * both are given. Only the grandstand makes the two differ: its crowd is left out of the far one.
 * Many shapes start below height 0, so that their feet stay buried where the ground dips.
 */
#include "art/scenery/trackside.h"

#include "art/scenery/shapes.h"

namespace qv::props {
namespace {

constexpr Color white = rgb(0xf2efe8), red = rgb(0xd8352a), black = rgb(0x24262b), steel = rgb(0x70767e);
constexpr Color concrete = rgb(0xcfcac0), glass = rgb(0x35607c);

/// Two faces that meet in front, so that the shape has a width from along the road too.
void wedge(MeshBuilder& mesh, Vec2 low, Vec2 high) {
    // `at` holds half the width and the height. The three points run from one side over the front
    // to the other, and a half width of 0 draws them together into a tip.
    const auto ring = [](Vec2 at) {
        return std::vector<Vec3>{{at.x, at.y, -at.x / 2}, {0, at.y, at.x}, {-at.x, at.y, -at.x / 2}};
    };
    mesh.loft({ring(low), ring(high)}, {.crease = crease::smooth});
}

void spectator(MeshBuilder& mesh, Random& random, Vec3 seat) {
    constexpr Color clothes[] = {red, white, rgb(0x2c7cc8), rgb(0xf0b830), rgb(0x2ca070), rgb(0xe878a0)};
    // Size and colours come from the shared generator, so one more draw here changes everyone
    // seated afterwards.
    const auto placed = mesh.at(seat, Vec3(0), Vec3(random.between(0.95f, 1.2f)));
    wedge(mesh.color(random.pick(clothes)), {0.27f, 0}, {0.34f, 0.72f});
    wedge(mesh.color(rgb(0xe8b48c)), {0.15f, 0.72f}, {0.2f, 1.02f});
    wedge(mesh.color(random.chance(0.6f) ? black : random.pick(clothes)), {0.21f, 1.02f}, {0, 1.22f});
}

}  // namespace

Prop grandstand(int seed, Color accent) {
    constexpr int tiers = 5, bays = 8;
    // Tiers climb from front to back: the tops rise from 1.5 to 4.9 in steps of `rise`, and `back`
    // comes to -3.5.
    constexpr float length = 26, tread = 1.5f, rise = 0.85f, deck = 1.5f, front = 4, back = front - tiers * tread;
    MeshBuilder far;
    for (int tier = 0; tier < tiers; ++tier)
        pillar(far.color(tier ? concrete : accent), {0, -2, front - (tier + 0.5f) * tread},
               {length, 2 + deck + tier * rise, tread});
    for (int bay = 0; bay < bays; ++bay) {
        const auto tilted = far.at({(bay + 0.5f - bays / 2.f) * length / bays, 9, 0.4f}, {-9, 0, 0});
        far.color(bay % 2 ? white : accent).box(Vec3(0), {length / bays, 0.3f, 9});
    }
    pillar(far.color(shade(accent, 0.6f)), {0, 0, back + 0.1f}, {length - 0.1f, 6.6f, 0.3f});
    for (float x : {-12.6f, -4.2f, 4.2f, 12.6f}) pillar(far.color(steel), {x, 0, back - 0.15f}, {0.35f, 8.4f, 0.35f});

    // The copy must come after the last piece of the building, because anything added to `far`
    // later would be missing from the near version.
    MeshBuilder near = far;
    Random random(seed);
    for (int tier = 0; tier < tiers; ++tier)
        for (float x = 1 - length / 2; x < length / 2 - 0.6f; x += random.between(1, 2.4f))
            spectator(near, random, {x, deck + tier * rise, front - (tier + 0.5f) * tread});
    return plainProp(near, far);
}

Prop pits(Color accent) {
    MeshBuilder mesh;
    pillar(mesh.color(white), {0, -2, 0}, {36, 6.4f, 9});
    mesh.color(accent).box({0, 4.7f, 0.6f}, {37, 0.7f, 11});
    // The doors stand 0.06 in front of the wall, whose face is at 4.5, so that the two surfaces do
    // not flicker through each other. Doors 1 and 4 are the black ones.
    for (int door = 0; door < 6; ++door)
        signFace(mesh.color(door % 3 == 1 ? black : steel), {door * 5.8f - 14.5f, 0, 4.56f}, {4.6f, 3.3f});
    pillar(mesh.color(glass), {4, 5, -0.5f}, {24, 2.4f, 6});
    mesh.color(white).box({4, 7.6f, 0}, {26, 0.4f, 8});
    // Takes its white from the line above, as does the first lathe of the tower's cabin.
    pillar(mesh, {-13, 5, 0}, {4, 6, 4});
    const auto tower = mesh.at({-13, 11, 0});
    mesh.lathe({{2, -0.6f}, {3.6f, 0}, {3.7f, 0.7f}}, 8, crease::flat);
    mesh.color(glass).lathe({{3.6f, 0.7f}, {4.1f, 2.6f}}, 8, crease::flat);
    mesh.color(accent).lathe({{4, 2.6f}, {4.7f, 2.7f}, {0, 4}}, 8, crease::flat);
    return plainProp(mesh, mesh);
}

Prop flag(Color color) {
    MeshBuilder mesh;
    mesh.color(white).lathe({{0.09f, -1}, {0.05f, 7.2f}}, 3, crease::smooth);
    // The cloth is two triangles that share the edge from `foot` to `high`. Its corners do not lie
    // in one plane, and the darker second triangle brings out the fold.
    const Vec3 foot{0, 2.6f, 0}, top{0, 7.1f, 0}, low{0.25f, 3, -1.15f}, high{-0.2f, 6.7f, -1.3f};
    bothSides(mesh.color(color), foot, top, high);
    bothSides(mesh.color(shade(color, 0.88f)), foot, high, low);
    bothSides(mesh.color(white), foot, low, {0.1f, 1.9f, -0.7f});
    return plainProp(mesh, mesh);
}

Prop tyreWall() {
    MeshBuilder mesh;
    for (float x : {-0.7f, 0.7f}) {
        const auto placed = mesh.at({x, 0, 0});
        mesh.color(black).lathe({{0.75f, -0.5f}, {0.62f, 1.1f}}, 5, crease::smooth);
        // The caps begin at the radius and height where the stacks end, and close at radius 0.
        mesh.color(x < 0 ? white : black).lathe({{0.62f, 1.1f}, {0.76f, 1.35f}, {0, 1.55f}}, 5, crease::smooth);
    }
    return plainProp(mesh);
}

}  // namespace qv::props
