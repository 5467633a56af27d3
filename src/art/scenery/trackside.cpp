#include "art/scenery/trackside.h"

#include "art/scenery/shapes.h"

namespace qv::props {
namespace {

constexpr Color white = rgb(0xf2efe8), red = rgb(0xd8352a), black = rgb(0x24262b), steel = rgb(0x70767e);
constexpr Color concrete = rgb(0xcfcac0), glass = rgb(0x35607c);

void spectator(MeshBuilder& mesh, Random& random, Vec3 seat) {
    constexpr Color clothes[] = {red, white, black, rgb(0x2c7cc8), rgb(0xf0b830), rgb(0x2ca070), rgb(0xe878a0)};
    const auto placed = mesh.at(seat, {0, random.between(-25, 25), 0}, Vec3(random.between(0.9f, 1.15f)));
    mesh.color(random.pick(clothes)).lathe({{0.5f, 0}, {0, 1.3f}}, 3);
    mesh.color(rgb(0xd9a27a));
    bothSides(mesh, {0.22f, 1.25f, 0.15f}, {-0.22f, 1.25f, 0.15f}, {0, 0.75f, 0.25f});
}

}  // namespace

Prop grandstand(int seed, Color accent) {
    constexpr int tiers = 5, bays = 8;
    constexpr float length = 26, tread = 1.5f, rise = 0.85f, deck = 1.5f, front = 4, back = front - tiers * tread;
    MeshBuilder far;
    for (int tier = 0; tier < tiers; ++tier)
        pillar(far.color(tier ? concrete : accent), {0, -2, front - (tier + 0.5f) * tread},
               {length, 2 + deck + tier * rise, tread});
    for (int bay = 0; bay < bays; ++bay) {
        const auto tilted = far.at({(bay + 0.5f - bays / 2) * length / bays, 9, 0.4f}, {-9, 0, 0});
        far.color(bay % 2 ? white : accent).box(Vec3(0), {length / bays, 0.3f, 9});
    }
    for (float x : {-12.6f, -4.2f, 4.2f, 12.6f}) pillar(far.color(steel), {x, 0, back - 0.15f}, {0.35f, 8.4f, 0.35f});

    MeshBuilder near = far;
    Random random(seed);
    for (int tier = 0; tier < tiers; ++tier)
        for (float x = 1 - length / 2; x < length / 2 - 0.6f; x += random.between(0.9f, 2))
            spectator(near, random, {x, deck + tier * rise, front - (tier + 0.5f) * tread});
    return plainProp(near, far);
}

Prop pits(Color accent) {
    MeshBuilder mesh;
    pillar(mesh.color(white), {0, -2, 0}, {36, 6.4f, 9});
    mesh.color(accent).box({0, 4.7f, 0.6f}, {37, 0.7f, 11});
    for (int door = 0; door < 6; ++door)
        signFace(mesh.color(door % 3 == 1 ? black : steel), {door * 5.8f - 14.5f, 0, 4.56f}, {4.6f, 3.3f});
    pillar(mesh.color(glass), {4, 5, -0.5f}, {24, 2.4f, 6});
    mesh.color(white).box({4, 7.6f, 0}, {26, 0.4f, 8});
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
    const Vec3 foot{0, 2.6f, 0}, top{0, 7.1f, 0}, low{0.25f, 3, -1.15f}, high{-0.2f, 6.7f, -1.3f};
    bothSides(mesh.color(color), foot, top, high);
    bothSides(mesh.color(shade(color, 0.88f)), foot, high, low);
    bothSides(mesh.color(white), foot, low, {0.1f, 1.9f, -0.7f});
    return plainProp(mesh, mesh);
}

Prop tyreWall() {
    MeshBuilder near, far;
    for (int stack = 0; stack < 3; ++stack) {
        const auto placed = near.at({(stack - 1) * 1.33f, 0, 0});
        near.color(black).lathe({{0.72f, -0.5f}, {0.6f, 1.05f}}, 5, crease::smooth);
        near.color(stack == 1 ? white : black).lathe({{0.6f, 1.05f}, {0.72f, 1.3f}, {0.55f, 1.55f}}, 5, crease::smooth);
        near.color(black).polygon({{-0.55f, 1.5f, 0}, {0, 1.5f, 0.55f}, {0.55f, 1.5f, 0}, {0, 1.5f, -0.55f}});
    }
    signFace(far.color(black), {0, -0.5f, 0.5f}, {4, 2});
    return plainProp(near, far);
}

Prop chevron(float side) {
    MeshBuilder mesh;
    mesh.color(steel).lathe({{0.08f, -1}, {0.08f, 1.7f}}, 3, crease::smooth);
    const auto board = mesh.at({0, 2.55f, 0}, Vec3(0), {-side, 0.9f, 1});
    mesh.quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
    // The arrow is cut out of the board and not laid on it, so that it cannot flicker from afar.
    const Color yellow = rgb(0xffcf20);
    for (float up : {-1.f, 1.f}) {
        const auto half = mesh.at(Vec3(0), Vec3(0), {1, up, 1});
        mesh.color(yellow).quad({1, 0, 0}, {1, 1, 0}, {0.05f, 1, 0}, {0.8f, 0, 0});
        mesh.color(black).quad({0.8f, 0, 0}, {0.05f, 1, 0}, {-0.7f, 1, 0}, {0.05f, 0, 0});
        mesh.color(yellow).quad({0.05f, 0, 0}, {-0.7f, 1, 0}, {-1, 1, 0}, {-1, 0, 0});
    }
    return plainProp(mesh, mesh);
}

}  // namespace qv::props
