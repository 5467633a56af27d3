/*
 * Builds the lamplit workshop set: sixteen arched niches in a ring round a dark stone floor.
 * emptyBay joins wall, arch and lights; litNiche adds a plastered back and a hanging lamp, and
 * most of the other bays start from it and add their furniture. Only windowBay starts from
 * emptyBay, because coloured glass takes the place of the plaster. The wall's face is at z = 0,
 * the niche goes back to z = depth, and negative z is out in the room.
 */
#include "art/garage/furniture.h"
#include "art/garage/garage_sets.h"
#include "art/garage/patterns.h"
#include "art/scenery/shapes.h"
#include "engine/render/environment.h"

namespace qv {
namespace {

using namespace sets;

constexpr Color lamplight = rgb(0xffd596), iron = rgb(0x24221f), glaze = rgb(0x25b8b8);

// Each bay is a niche under a pointed arch. In metres.
constexpr float halfSpan = 1.3f, spring = 2.15f, rise = 1.0f, depth = 0.7f;
constexpr float friezeFoot = 3.35f, friezeTop = 3.75f, halfBay = bayWidth / 2;

/// From the left foot of the arch, over its point, to the right one.
std::vector<Vec2> archLine(float grown = 0) {
    std::vector<Vec2> line;
    // Fifteen points. The sine sets them closer together near the feet, where the curve is
    // steepest.
    for (int step = -7; step <= 7; ++step) {
        const float across = std::sin(step / 7.f * pi / 2);
        // Six parts of a half circle and four of a straight slope; the slope gives the arch its
        // point. Step 3 has across = 0.62 and height = 0.62, so it lies at x = 0.81, y = 2.77. The
        // max keeps rounding at the feet from handing sqrt a negative number.
        const float height = 0.6f * std::sqrt(std::max(1 - across * across, 0.f)) + 0.4f * (1 - std::abs(across));
        line.emplace_back(across * (halfSpan + grown), spring + height * (rise + grown));
    }
    return line;
}

void addArch(Bay& bay) {
    MeshBuilder& bricks = bay.tiled(brickwork(), 1.15f);
    // Both lines have the same number of points, so rim[i] always lies outside line[i] and the two
    // can be joined index by index.
    const std::vector<Vec2> line = archLine(), rim = archLine(0.07f);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a = line[i], b = line[i + 1];
        // For each stretch of the arch: the tiled wall above it, the pale rim 2 cm in front of
        // that wall, and the brick underside that runs back to the niche's rear.
        bay.tiled(starTiles(), 0.42f).quad({a, 0}, {a.x, friezeFoot, 0}, {b.x, friezeFoot, 0}, {b, 0});
        bay.solid(rgb(0xf2e0b8)).quad({a, -0.02f}, {rim[i], -0.02f}, {rim[i + 1], -0.02f}, {b, -0.02f});
        bricks.quad({a, depth}, {a, 0}, {b, 0}, {b, depth});
    }
    // The arch line starts at the spring, so the straight sides below it are added here, from the
    // floor up.
    bricks.quad({-halfSpan, 0, 0}, {-halfSpan, spring, 0}, {-halfSpan, spring, depth}, {-halfSpan, 0, depth});
    bricks.quad({halfSpan, 0, depth}, {halfSpan, spring, depth}, {halfSpan, spring, 0}, {halfSpan, 0, 0});
}

void addWall(Bay& bay) {
    MeshBuilder& bricks = bay.tiled(brickwork(), 1.15f);
    // What the arch leaves of the bay on either side. The dado's 0.84 m is twice the 0.42 given
    // with its tiles.
    constexpr float pier = halfBay - halfSpan, dado = 0.84f;
    for (float side : {-1.f, 1.f}) {
        const float x = side * (halfSpan + pier / 2);
        panel(bricks, {x, (friezeFoot + dado) / 2, 0}, {pier, friezeFoot - dado});
        panel(bay.tiled(starTiles(), 0.42f), {x, dado / 2, 0}, {pier, dado});
        bay.solid(rgb(0xf2e0b8)).box({x, dado, 0}, {pier, 0.06f, 0.08f});
    }
    panel(bay.solid(shade(glaze, 0.8f)), {0, friezeFoot + 0.04f, -0.01f}, {bayWidth, 0.08f});
    panel(bricks, {0, (friezeFoot + 5) / 2, 0}, {bayWidth, 5 - friezeFoot});
    bay.solid(rgb(0x5a3820)).box({0, friezeTop + 0.3f, 0}, {bayWidth, 0.14f, 0.2f});
    bricks.color(rgb(0x909090))
        .quad({-halfBay, 5, 0}, {-halfBay, 7.5f, -1.5f}, {halfBay, 7.5f, -1.5f}, {halfBay, 5, 0});
    // White again, so that the dark tint stays on the sloping part above 5 m: addArch and
    // windowBay also ask for brickwork at 1.15.
    bricks.color(Color(1));
}

/// A lantern on the pier, and a string of coloured bulbs to the next one.
void addLights(Bay& bay) {
    const Vec3 lantern{halfBay - 0.04f, 2.3f, -0.24f};
    bay.shining(rgb(0xffe9b0)).cone(lantern - Vec3(0, 0.14f, 0), lantern + Vec3(0, 0.14f, 0), 0.06f, 0.1f, 6);
    bay.solid(iron).cone(lantern + Vec3(0, 0.14f, 0), lantern + Vec3(0, 0.28f, 0), 0.14f, 0.01f, 6);
    bay.solid(iron).cone(lantern - Vec3(0, 0.14f, 0), {halfBay, 1.95f, 0}, 0.05f, 0.015f, 4);
    bay.halo(lantern - Vec3(0, 0, 0.15f), withAlpha(rgb(0xffb860), 0.6f), 1.3f);
    // The bay has a lantern at one edge only, but a lamp at both, so that the wall beside the
    // neighbour's lantern is lit as well.
    for (float side : {-1.f, 1.f}) bay.lamp({side * halfBay, 2.3f, -0.6f}, lamplight, 1.0f, 1.15f);

    constexpr Color bulbs[] = {rgb(0xffd070), rgb(0xff6a50), rgb(0x60f0a0), rgb(0xffd070), rgb(0x70b8ff)};
    // A parabola that hangs from 3.95 m at both ends to 3.95 - 1.5 / 4 = 3.575 m in the middle.
    // Bulbs hang 5 cm under the middle of each of the eight pieces of wire, and their five colours
    // start again at the sixth.
    const auto along = [](float t) { return Vec3((2 * t - 1) * (halfBay - 0.1f), 3.95f - 1.5f * t * (1 - t), -0.5f); };
    for (int i = 0; i < 8; ++i) {
        bay.solid(iron).cylinder(along(i / 8.f), along((i + 1) / 8.f), 0.008f, 3);
        const Vec3 bulb = along((i + 0.5f) / 8) - Vec3(0, 0.05f, 0);
        bay.shining(glm::mix(bulbs[i % 5], Color(1), 0.5f)).sphere(bulb, Vec3(0.035f), 4);
        bay.halo(bulb - Vec3(0, 0, 0.06f), withAlpha(bulbs[i % 5], 0.7f), 0.34f);
    }
}

Bay emptyBay() {
    Bay bay({0.27f, 0.23f, 0.25f});
    addWall(bay);
    addArch(bay);
    addLights(bay);
    return bay;
}

// The back is a plain rectangle as high as the arch's point. Its upper corners lie outside the
// curve, where the wall in front hides them.
constexpr Vec3 nicheCentre{0, (spring + rise) / 2, depth};
constexpr Vec2 nicheSize{2 * halfSpan, spring + rise};

/// Plastered, with a lamp hanging from the point of its arch.
Bay litNiche(Color plaster = rgb(0xd8b488)) {
    Bay bay = emptyBay();
    panel(bay.solid(plaster), nicheCentre, nicheSize);
    constexpr Vec3 bulb{0, 2.72f, 0.15f};
    bay.solid(iron).cylinder(bulb, {0, spring + rise, bulb.z}, 0.012f, 3);
    bay.solid(rgb(0x1c6c64)).cone(bulb, bulb + Vec3(0, 0.15f, 0), 0.24f, 0.04f, 10);
    bay.shining(rgb(0xfff4d0)).sphere(bulb, {0.12f, 0.06f, 0.12f}, 6);
    bay.halo(bulb - Vec3(0, 0.05f, 0.3f), withAlpha(lamplight, 0.55f), 1.1f);
    bay.lamp({0, 2.3f, -0.15f}, lamplight, 0.95f, 1.6f);
    bay.lamp({0, 1.3f, -1.6f}, lamplight, 0.55f, 2.1f);
    return bay;
}

void addSign(Bay& bay, Vec3 centre, float width, std::string_view words, Color letters, Color ground) {
    // A quarter of the width is the height for which signboard paints its picture; a 2.1 m sign is
    // 0.525 m high.
    panel(bay.shining(Color(1), signboard(words, letters, ground)), centre, {width, width / 4});
}

Bay windowBay() {
    Bay bay = emptyBay();
    panel(bay.tiled(brickwork(), 1.15f), {0, 0.35f, depth - 0.1f}, {nicheSize.x, 0.7f});
    bay.solid(rgb(0x5a3820)).box({0, 0.72f, depth - 0.12f}, {nicheSize.x, 0.07f, 0.24f});
    // The glass reaches from 0.7 m, where the brick below it ends, to 3.2 m, just past the arch's
    // point, so that no gap shows above it.
    panel(bay.shining(Color(1), stainedGlass()), {0, 1.95f, depth}, {nicheSize.x, 2.5f});
    bay.lamp({0, 1.8f, 0.3f}, rgb(0xffc8a0), 1.1f, 1.8f);
    bay.lamp({0, 1.3f, -1.6f}, lamplight, 0.55f, 2.1f);
    for (float x : {-0.95f, 0.95f}) pottedPlant(bay, {x, 0, -0.2f}, glaze, 1.5f);
    return bay;
}

Bay teaBay() {
    Bay bay = litNiche();
    // Set 3 cm before the plaster, because two surfaces at the same depth would flicker.
    panel(bay.picture(rug()), {0, 1.68f, depth - 0.03f}, {1.45f, 1.9f});
    teaBench(bay, {0, 0, 0.1f});
    return bay;
}

Bay toolBay() {
    Bay bay = litNiche(rgb(0x3c7c80));
    toolChest(bay, {-0.55f, 0, 0.2f}, {1.2f, 1.45f}, rgb(0xd82c24));
    toolChest(bay, {0.68f, 0, 0.05f}, {0.95f, 1}, rgb(0xd82c24));
    addSign(bay, {0, 2.05f, depth - 0.03f}, 2.1f, "گاراژ کوارو", rgb(0xffd98a), rgb(0x14305c));
    return bay;
}

Bay benchBay() {
    Bay bay = litNiche();
    workbench(bay, {0, 0, 0.33f});
    return bay;
}

Bay tyreBay() {
    Bay bay = litNiche();
    tyreRack(bay, {0, 0, 0.35f});
    // At x = 1.55 this is past the niche's half span of 1.3 m, so it has to stand out in the room,
    // in front of the pier.
    tyreStack(bay, {1.55f, 0, -0.5f}, 3);
    return bay;
}

Bay storeBay() {
    Bay bay = litNiche(rgb(0x3c7c80));
    shelves(bay, {0, 0, 0.4f});
    oilDrum(bay, {-1.45f, 0, -0.45f}, rgb(0x2878c8));
    return bay;
}

Bay doorBay() {
    Bay bay = litNiche();
    // Fourteen slats of 0.14 m make a door 1.96 m high, in two shades by turns. The sign's lower
    // edge is at about 2.01 m, just clear of it.
    for (int slat = 0; slat < 14; ++slat)
        panel(bay.solid(shade(rgb(0x3c98a0), slat % 2 ? 1 : 0.8f)), {0, 0.07f + 0.14f * slat, depth - 0.05f},
              {nicheSize.x, 0.14f});
    addSign(bay, {0, 2.25f, depth - 0.08f}, 1.9f, "سفر به خیر", rgb(0xfff0d0), rgb(0xa82420));
    oilDrum(bay, {1.5f, 0, -0.45f}, rgb(0xd8342c));
    return bay;
}

/// Dark stone in a pool of light, with a band of turquoise points round the car.
void addFloor(Node& set) {
    addPolishedFloor(set, floorSlabs(), 2.4f, [](float radius) {
        // The pool of light is full within 2 m of the centre and gone at 7 m, where the brown tint
        // begins that is full at 9.5 m. At 7 m only the dark stone colour is left.
        const float lit = glm::smoothstep(7.f, 2.f, radius), nearWall = glm::smoothstep(7.f, 9.5f, radius);
        return withAlpha(glm::mix(glm::mix(rgb(0x1c1614), rgb(0x4a3220), nearWall), rgb(0x5c5250), lit), 0.72f);
    });
    MeshBuilder inlay;
    ring(inlay.color(rgb(0x102448, 0.7f)), 2.95f, 3.35f);
    for (float radius : {2.92f, 3.35f}) ring(inlay.color(rgb(0xe0b058, 0.7f)), radius, radius + 0.035f);
    for (int point = 0; point < 48; ++point) {
        // 48 points at 7.5 degrees close the circle. The object is named, though nothing reads it,
        // so that it lives until the quad has been added. Each point runs from 2.98 to 3.32 m and
        // so stays inside the blue band.
        const auto turned = inlay.at(Vec3(0), {0, 7.5f * point, 0});
        inlay.color(withAlpha(glaze, 0.6f)).quad({0, 0, 2.98f}, {-0.18f, 0, 3.15f}, {0, 0, 3.32f}, {0.18f, 0, 3.15f});
    }
    addInlay(set, inlay);
}

}  // namespace

void buildWorkshop(Node& set) {
    // Starts from the studio's values; whatever is not set below keeps them.
    Atmosphere air = Atmosphere::studio();
    air.sunColor = rgb(0xffecd0);
    air.toSun = {0.2f, 0.9f, 0.35f};
    air.sunStrength = 1.05f;
    air.skyLight = rgb(0xb0a49c);
    air.groundLight = rgb(0x8c7866);
    air.horizon = rgb(0x1c130e);
    air.shadowReach = 12;
    set.add<Environment>(air);
    addFloor(set);

    // The camera first looks toward place 10.
    windowBay().raise(set, {11, 2, 6});
    teaBay().raise(set, {10, 3});
    toolBay().raise(set, {9, 1});
    tyreBay().raise(set, {8, 14});
    benchBay().raise(set, {12, 7, 0});
    storeBay().raise(set, {13, 5});
    doorBay().raise(set, {15, 4});
}

}  // namespace qv
