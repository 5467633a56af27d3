/*
 * Builds the pieces out of boxes, lathed profiles, cones and flat panels. The colours of
 * `bay.solid` share one builder, so a colour set on it holds until the next one is set. A
 * placement from `mesh.at` lasts as long as the object it returns and adds to those already in
 * force, so a helper that takes `foot` in bay space must be called before its caller places that
 * builder.
 */
#include "art/garage/furniture.h"

#include "art/garage/patterns.h"
#include "art/scenery/shapes.h"

namespace qv::sets {
namespace {

constexpr Color steel = rgb(0xc9d0d8), iron = rgb(0x30343c), rubber = rgb(0x2c2c30), walnut = rgb(0x7a4a28);
constexpr Color brass = rgb(0xf0b848);
constexpr Color labels[] = {rgb(0xd8342c), rgb(0xf0b020), rgb(0x2878c8), rgb(0x2ca070), rgb(0xe8e4d8)};

/// About the Y axis, 0.24 m wide.
void tyre(MeshBuilder& mesh) {
    mesh.color(rubber).lathe(
        {{0.2f, -0.1f}, {0.29f, -0.12f}, {0.34f, -0.08f}, {0.34f, 0.08f}, {0.29f, 0.12f}, {0.2f, 0.1f}}, 12);
}

void wheel(MeshBuilder& mesh, Vec3 centre, Color rim) {
    // Tips the axle from Y to -Z, so that the side built upward faces the room.
    const auto placed = mesh.at(centre, {-90, 0, 0});
    tyre(mesh);
    mesh.color(rim).lathe({{0.22f, 0.125f}, {0.18f, 0.125f}}, 12);
    mesh.color(shade(iron, 0.5f)).lathe({{0.2f, 0.09f}, {0, 0.09f}}, 12);
    for (int spoke = 0; spoke < 5; ++spoke) {
        // The spokes lie at 0.12, in front of the dark disc at 0.09 and just behind the rim at
        // 0.125.
        const auto turned = mesh.at({0, 0.12f, 0}, {0, 72.f * spoke, 0});
        mesh.color(rim).floor({0, 0, 0.09f}, {0.055f, 0.2f});
    }
}

void uprights(Bay& bay, Vec3 foot, Vec3 size, Color color) {
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) pillar(bay.solid(color), foot + Vec3(x, 0, z) * size, {0.06f, size.y, 0.06f});
}

void samovar(Bay& bay, Vec3 foot) {
    MeshBuilder& mesh = bay.solid(brass);
    const auto placed = mesh.at(foot);
    mesh.lathe({{0.13f, 0}, {0.05f, 0.1f}, {0.17f, 0.22f}, {0.19f, 0.42f}, {0.07f, 0.5f}, {0.08f, 0.56f}}, 10);
    mesh.box({0, 0.22f, -0.2f}, {0.03f, 0.05f, 0.14f}).box({0, 0.4f, 0}, {0.5f, 0.03f, 0.03f});
    mesh.color(rgb(0xf4f0e8)).sphere({0, 0.64f, 0}, {0.11f, 0.09f, 0.11f}, 8);
    mesh.cone({0.08f, 0.62f, 0}, {0.19f, 0.72f, 0}, 0.03f, 0.012f, 5);
    for (float x : {-0.34f, -0.46f}) mesh.color(rgb(0xb8400c)).cone({x, 0, -0.2f}, {x, 0.11f, -0.2f}, 0.03f, 0.04f, 6);
}

}  // namespace

void toolChest(Bay& bay, Vec3 foot, Vec2 size, Color color) {
    MeshBuilder& mesh = bay.solid(color);
    const auto placed = mesh.at(foot);
    // Starts 0.12 m up to leave room for the castors, so `size.y` counts from the ground to the
    // underside of the lid.
    pillar(mesh, {0, 0.12f, 0}, {size.x, size.y - 0.12f, 0.55f});
    pillar(mesh.color(iron), {0, size.y, 0}, {size.x + 0.04f, 0.04f, 0.59f});
    for (float side : {-0.4f, 0.4f})
        mesh.cylinder({side * size.x, 0.06f, -0.25f}, {side * size.x, 0.06f, -0.2f}, 0.06f, 6);
    // A chest 0.8 m high gets handles at 0.7, 0.46 and 0.22. The panels stand at least 1 cm in
    // front of the body's face at -0.275, so that they do not flicker against it.
    for (float y = size.y - 0.1f; y > 0.2f; y -= 0.24f) {
        panel(mesh.color(steel), {0, y, -0.29f}, {size.x * 0.5f, 0.045f});
        panel(mesh.color(shade(color, 0.4f)), {0, y - 0.14f, -0.285f}, {size.x * 0.94f, 0.04f});
    }
}

void workbench(Bay& bay, Vec3 foot) {
    uprights(bay, foot, {2.1f, 0.9f, 0.55f}, iron);
    // Must come before `placed` below: both draw on the same builder, and `foot` would count
    // twice.
    toolChest(bay, foot + Vec3(0.55f, 0, 0), {0.85f, 0.8f}, labels[2]);
    MeshBuilder& mesh = bay.solid(rgb(0xc08a4c));
    const auto placed = mesh.at(foot);
    mesh.box({0, 0.93f, 0}, {2.3f, 0.08f, 0.7f});
    pillar(mesh.color(labels[0]), {-0.55f, 0.97f, 0}, {0.5f, 0.2f, 0.25f});
    pillar(mesh.color(iron), {0.8f, 0.97f, -0.2f}, {0.26f, 0.16f, 0.14f});
    panel(mesh.color(rgb(0x27585c)), {0, 1.8f, 0.32f}, {2.1f, 1.15f});
    // Seven tools hang from one height and shorten from 0.44 to 0.23 m, with a smaller one below
    // each.
    for (int i = 0; i < 7; ++i) {
        const float x = -0.9f + 0.13f * i, length = 0.44f - 0.035f * i;
        panel(mesh.color(steel), {x, 2.22f - length / 2, 0.3f}, {0.03f, length});
        for (float y : {2.22f, 2.22f - length}) mesh.cylinder({x, y, 0.28f}, {x, y, 0.3f}, 0.04f, 5);
        panel(mesh, {x, 1.42f, 0.3f}, {0.016f, 0.18f});
        panel(mesh.color(labels[i % 3]), {x, 1.57f, 0.29f}, {0.05f, 0.14f});
    }
    for (float x : {0.2f, 0.45f}) {
        panel(mesh.color(brass), {x, 1.95f, 0.3f}, {0.04f, 0.45f});
        panel(mesh.color(steel), {x, 2.18f, 0.29f}, {0.17f, 0.08f});
    }
    // This placement lasts to the end of the function, so anything in the bench's own space has to
    // come before it.
    const auto hose = mesh.at({0.75f, 1.6f, 0.28f}, {-90, 0, 0});
    mesh.color(labels[1]).lathe({{0.22f, 0}, {0.19f, 0.04f}, {0.15f, 0}}, 12);
}

void tyreRack(Bay& bay, Vec3 foot) {
    uprights(bay, foot, {2.3f, 2.2f, 0.45f}, rgb(0xf08a1c));
    MeshBuilder& mesh = bay.solid(rgb(0xf08a1c));
    const auto placed = mesh.at(foot);
    for (float y : {0.12f, 0.92f, 1.72f}) mesh.box({0, y, -0.23f}, {2.3f, 0.07f, 0.04f});
    for (int i = 0; i < 7; ++i) {
        // Stands the tyre on edge. A pitch of 0.31 m leaves 7 cm between tyres 0.24 m wide, and
        // 0.46 less the radius of 0.34 rests them at the rail's height of 0.12.
        const auto upright = mesh.at({-0.93f + 0.31f * i, 0.46f, 0}, {0, 0, 90});
        tyre(mesh);
    }
    for (int i = 0; i < 6; ++i) {
        const int side = i % 3 - 1, shelf = i / 3;
        wheel(mesh, {0.74f * float(side), 1.28f + 0.8f * float(shelf), -0.05f}, i % 2 ? brass : steel);
    }
}

void tyreStack(Bay& bay, Vec3 foot, int tyres) {
    MeshBuilder& mesh = bay.solid(rubber);
    for (int i = 0; i < tyres; ++i) {
        // Centres rise by the width of a tyre, so the stack has no gaps, and the odd ones sit 4 cm
        // aside.
        const auto placed = mesh.at(foot + Vec3(i % 2 * 0.04f, 0.12f + 0.24f * i, 0));
        tyre(mesh);
    }
}

void oilDrum(Bay& bay, Vec3 foot, Color color) {
    MeshBuilder& mesh = bay.solid(color);
    const auto placed = mesh.at(foot);
    // The body leaves a gap from 0.3 to 0.58, which the band below closes, and the lid dips 1 cm
    // toward its middle.
    mesh.lathe({{0.29f, 0}, {0.29f, 0.3f}}, 12).lathe({{0.29f, 0.58f}, {0.29f, 0.88f}, {0, 0.87f}}, 12);
    mesh.color(labels[4]).lathe({{0.3f, 0.3f}, {0.3f, 0.58f}}, 12);
}

void shelves(Bay& bay, Vec3 foot) {
    uprights(bay, foot, {2.1f, 2.15f, 0.42f}, iron);
    MeshBuilder& mesh = bay.solid(walnut);
    const auto placed = mesh.at(foot);
    // The fixed seed gives the same goods each time.
    Random random(5);
    for (float y : {0.2f, 0.8f, 1.35f, 1.9f}) {
        mesh.color(walnut).box({0, y, 0}, {2.2f, 0.05f, 0.46f});
        // The step is at least 0.27 m and the goods at most 0.22 m wide, so neighbours never
        // touch.
        for (float x = -0.88f; x < 0.95f; x += random.between(0.27f, 0.36f)) {
            const float height = random.between(0.2f, 0.38f);
            // 4.99 and not 5 keeps the index at 4 or less even if `unit` gives 1.
            mesh.color(labels[static_cast<int>(random.unit() * 4.99f)]);
            if (random.unit() < 0.5f)
                pillar(mesh, {x, y, -0.05f}, {0.22f, height, 0.2f});
            else
                mesh.cylinder({x, y, -0.05f}, {x, y + height, -0.05f}, 0.1f, 6);
            panel(mesh.color(labels[4]), {x, y + height / 2, -0.16f}, {0.12f, height / 3});
        }
    }
}

void teaBench(Bay& bay, Vec3 foot) {
    uprights(bay, foot, {2.2f, 0.8f, 0.95f}, walnut);
    bay.solid(walnut).box(foot + Vec3(0, 0.42f, 0), {2.25f, 0.1f, 1});
    for (float x : {-1.1f, 1.1f}) bay.solid(walnut).box(foot + Vec3(x, 0.78f, 0), {0.07f, 0.06f, 1});
    const auto corner = [&](float x, float y, float z) { return foot + Vec3(x, y, z); };
    // One quad lies 1 cm above the seat, the other hangs down its front edge to 0.16.
    bay.picture(rug())
        .quad(corner(1, 0.48f, -0.52f), corner(-1, 0.48f, -0.52f), corner(-1, 0.48f, 0.5f), corner(1, 0.48f, 0.5f))
        .quad(corner(1, 0.16f, -0.52f), corner(-1, 0.16f, -0.52f), corner(-1, 0.48f, -0.52f), corner(1, 0.48f, -0.52f));
    for (float x : {-0.65f, -0.05f})
        bay.solid(x < -0.3f ? rgb(0x1c8c94) : rgb(0xd89a28)).sphere(corner(x, 0.7f, 0.3f), {0.3f, 0.25f, 0.12f}, 8);
    samovar(bay, corner(0.72f, 0.48f, -0.1f));
}

void pottedPlant(Bay& bay, Vec3 foot, Color pot, float height) {
    MeshBuilder& mesh = bay.solid(pot);
    const auto placed = mesh.at(foot);
    mesh.lathe({{0.14f, 0}, {0.27f, 0.3f}, {0.2f, 0.52f}, {0.25f, 0.58f}, {0, 0.55f}}, 10);
    Random random(9);
    for (int leaf = 0; leaf < 22; ++leaf) {
        // 137 degrees is close to the golden angle, so successive leaves do not line up.
        const auto turned = mesh.at({0, 0.55f, 0}, {random.between(4, 38), 137.f * leaf, 0});
        // `height` is that of the whole plant and must exceed 0.55, where the leaves start.
        const float length = (height - 0.55f) * random.between(0.6f, 1);
        const Vec3 left{-0.07f, length * 0.6f, 0}, right{0.07f, length * 0.6f, 0};
        mesh.color(shade(rgb(0x4c9c44), random.between(0.7f, 1.2f)));
        bothSides(mesh, Vec3(0), left, right);
        bothSides(mesh, left, {0, length, 0.16f}, right);
    }
}

}  // namespace qv::sets
