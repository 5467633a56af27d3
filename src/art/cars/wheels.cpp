/*
 * Makes the meshes that wheels are drawn with, and the scale and turn that fit them to a car.
 * Tyres and rims are shaped about Y with the face up, then laidOver tips them so that the axle is
 * X. tyreMesh and rimMesh keep what they have made in static maps keyed by the inputs that change
 * the shape, so equal wheels share one mesh. From Mid on they put fixed values in place of the
 * car's own look, which brings all cars to the same key.
 */
#include "art/cars/wheels.h"

#include "art/cars/car_parts.h"
#include "art/cars/panels.h"
#include "engine/render/surfaces.h"

namespace qv {
namespace {

constexpr float halfWidth = 0.35f;
// The drum drawn from Mid on ignores its rim share, but the key in tyreMesh still holds one, so it
// must not vary from car to car.
constexpr float distantRimShare = 0.66f;
constexpr Color rubber = rgb(0x26272a), tread = rgb(0x1d1e20);

// Rim number 1 is the first entry, as 0 means the car's own rim. Lengths are shares of the rim's
// radius; twist and fork are in degrees.
constexpr RimDesign shopRims[rimCount - 1] = {
    {.spokes = 5, .rootWidth = 0.34f, .tipWidth = 0.17f, .dish = 0.06f},
    {.spokes = 6, .rootWidth = 0.17f, .tipWidth = 0.2f, .lip = 0.2f, .dish = 0.28f},
    {.spokes = 5, .rootWidth = 0.1f, .tipWidth = 0.075f, .fork = 9, .dish = 0.16f},
    {.spokes = 16, .rootWidth = 0.06f, .tipWidth = 0.055f, .hub = 0.26f, .dish = 0.14f},
    {.spokes = 9, .rootWidth = 0.12f, .tipWidth = 0.26f, .twist = 32, .hub = 0.27f},
    {.spokes = 8, .rootWidth = 0.06f, .tipWidth = 0.055f, .fork = 36, .hub = 0.3f, .lip = 0.17f, .dish = 0.2f},
    {.spokes = 3, .rootWidth = 0.4f, .tipWidth = 0.52f, .twist = -14, .hub = 0.3f, .lip = 0.12f, .dish = 0.02f},
};

int sidesAt(Fineness fineness) {
    return byFineness(fineness, 24, 14, 10, 6);
}

/// Wheels are turned about Y, face up, and then laid over.
MeshPtr laidOver(const MeshBuilder& upright) {
    MeshBuilder mesh;
    // Turning by -90 degrees about Z takes +Y, where the face looks, to +X.
    const auto laid = mesh.at(Vec3(0), {0, 0, -90});
    return weldedMesh(mesh.append(upright.geometry()).geometry());
}

void drawKnobs(MeshBuilder& mesh) {
    constexpr int count = 16;
    for (int i = 0; i < count; ++i) {
        const auto turned = mesh.at(Vec3(0), {0, 360.f * i / count, 0});
        mesh.box({0.94f, halfWidth * 0.66f, 0}, {0.13f, halfWidth * 0.66f, 0.22f});
    }
}

MeshPtr makeTyre(float rim, bool knobbly, Fineness fineness) {
    MeshBuilder mesh;
    const int sides = sidesAt(fineness);
    // Knobs stand on a tread sunk to 0.97, and that smaller radius is also the sign by which
    // drawKnobs gets called below.
    const float w = halfWidth, outer = knobbly && fineness == Fineness::CloseUp ? 0.97f : 1;
    if (fineness >= Fineness::Mid) {
        mesh.color(rubber).lathe({{1.02f, -w}, {1.02f, w}, {0, w}}, sides);
        if (fineness == Fineness::Mid) mesh.lathe({{0, -w}, {1.02f, -w}}, sides / 2);
        return laidOver(mesh);
    }
    mesh.color(tread).lathe({{0, -w}, {outer, -w * 0.9f}, {outer, w * 0.68f}}, sides).color(rubber);
    if (fineness == Fineness::CloseUp)
        mesh.lathe({{outer, w * 0.68f}, {outer - 0.05f, w * 0.94f}, {(1 + rim) / 2, w * 1.03f}, {rim, w * 0.9f}}, sides,
                   60);
    else
        mesh.lathe({{1, w * 0.68f}, {0.92f, w}, {rim, w * 0.9f}}, sides, 60);
    if (outer < 1) drawKnobs(mesh);
    // A dark cone from the rim's edge to just inside the tyre's back, which stops the view through
    // the gaps between spokes.
    mesh.color(carColors::shade).lathe({{rim, w * 0.9f}, {0, -w * 0.9f}}, sides);
    if (fineness == Fineness::CloseUp)
        mesh.color(rgb(0x55585e)).lathe({{rim * 0.72f, w * 0.2f}, {rim * 0.4f, w * 0.2f}}, 16);
    return laidOver(mesh);
}

void drawSpoke(MeshBuilder& mesh, const RimDesign& design, float degrees, float tipDegrees, Fineness fineness) {
    // A fork doubles the spokes to draw: 5 forked ones make 10 and get two pieces each, 8 make 16
    // and get one.
    const int pieces = fineness == Fineness::CloseUp && design.spokes * (design.fork > 0 ? 2 : 1) < 12 ? 2 : 1;
    // The same test of the lip as in makeRim, so that tips end about as deep as the lip's inner
    // edge. Change them together; a lip of exactly 0.12 counts as shallow.
    const float tipHeight = design.lip > 0.12f ? -0.13f : -0.02f;
    MeshBuilder::Rows rows;
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces, angle = glm::radians(degrees + tipDegrees * t);
        const Vec3 out(std::cos(angle), 0, std::sin(angle));
        const Vec3 side = Vec3(-out.z, 0, out.x) * (glm::mix(design.rootWidth, design.tipWidth, t) / 2);
        // The root starts inside the hub and the tip runs 0.01 past the lip's inner edge, so no
        // gap shows. Height is eased: at t = 0.5 the share is 0.5 * 1.25 = 0.625, which bows a
        // spoke of two pieces.
        const Vec3 middle = out * glm::mix(design.hub * 0.7f, 1.01f - design.lip, t) +
                            axis::up * glm::mix(-design.dish, tipHeight, t * (1.5f - t / 2));
        const Vec3 down(0, -0.12f, 0);
        if (fineness == Fineness::CloseUp)
            rows.push_back({middle + side * 1.15f + down, middle + side * 0.85f, middle - side * 0.85f,
                            middle - side * 1.15f + down});
        else
            rows.push_back({middle + side, middle - side});
    }
    mesh.loft(rows, {.crease = 40});
}

MeshPtr makeRim(const RimDesign& design, float share, Fineness fineness) {
    MeshBuilder mesh;
    const int sides = sidesAt(fineness);
    if (fineness >= Fineness::Mid) {
        const auto ring = [&](float radius) {
            // Slightly in front of the drum's face at halfWidth, so that the two do not flicker
            // through each other.
            return circle(radius, halfWidth + 0.03f, fineness == Fineness::Mid ? 10 : 4);
        };
        const auto spokes = [](int, int column) { return column % 2 ? Color(1) : rgb(0x686868); };
        mesh.loft({ring(share), ring(0)}, {.closed = true, .cellColor = spokes});
        return laidOver(mesh);
    }
    // Scaled by the share, so that 1 is the rim's radius in all that follows and 1.03 laps over
    // the tyre's inner edge.
    const auto face = mesh.at({0, halfWidth * 0.97f, 0}, Vec3(0), Vec3(share));
    const float inner = 1 - design.lip, hubTop = 0.025f - design.dish;
    if (fineness == Fineness::CloseUp) {
        mesh.lathe({{1.03f, -0.04f}, {0.98f, 0.015f}, {inner, design.lip > 0.12f ? -0.12f : -0.02f}}, sides, 30);
        mesh.color(rgb(0x707070)).lathe({{inner, design.lip > 0.12f ? -0.12f : -0.02f}, {inner - 0.03f, -0.3f}}, sides);
        mesh.color(Color(1)).lathe(
            {{design.hub * 1.1f, hubTop - 0.12f}, {design.hub, hubTop}, {0, hubTop + design.hub * 0.16f}},
            design.hub > 0.4f ? 20 : 10);
        mesh.color(rgb(0x404040))
            .lathe({{0.1f, hubTop + design.hub * 0.16f}, {0, hubTop + design.hub * 0.16f + 0.01f}}, 8);
    } else {
        mesh.lathe({{1.03f, 0}, {inner, -0.04f}}, sides).lathe({{design.hub, hubTop}, {0, hubTop + 0.03f}}, 7);
    }
    mesh.color(Color(1));
    for (int i = 0; i < design.spokes; ++i) {
        // Arms start at most 12 degrees off the spoke's middle and end the full fork off it: a
        // fork of 36 starts at 12 and ends at 36, while one of 9 keeps 9 throughout. Without a
        // fork just the second call draws.
        const float degrees = 360.f * i / design.spokes, part = std::min(design.fork, 12.f);
        if (design.fork > 0) drawSpoke(mesh, design, degrees - part, design.twist - design.fork + part, fineness);
        drawSpoke(mesh, design, degrees + part, design.twist + design.fork - part, fineness);
    }
    return laidOver(mesh);
}

}  // namespace

MeshPtr tyreMesh(const WheelLook& look, Fineness fineness) {
    static std::map<std::tuple<float, bool, Fineness>, MeshPtr> made;
    const bool distant = fineness >= Fineness::Mid, knobbly = look.knobbly && fineness == Fineness::CloseUp;
    const float share = distant ? distantRimShare : look.rimShare;
    MeshPtr& mesh = made[{share, knobbly, fineness}];
    // A new key starts with a null pointer, which is filled in place through the reference.
    if (!mesh) mesh = makeTyre(share, knobbly, fineness);
    return mesh;
}

MeshPtr rimMesh(const WheelLook& look, int rim, Fineness fineness) {
    static std::map<std::tuple<RimDesign, float, Fineness>, MeshPtr> made;
    const bool distant = fineness >= Fineness::Mid;
    // For near wheels `rim` must lie in 0 to rimCount - 1, as it is not checked here. The design
    // is part of the key, so its ordering has to tell apart any two that look different.
    const RimDesign design = distant ? RimDesign{} : rim == 0 ? look.stockRim : shopRims[rim - 1];
    const float share = distant ? distantRimShare : look.rimShare;
    MeshPtr& mesh = made[{design, share, fineness}];
    if (!mesh) mesh = makeRim(design, share, fineness);
    return mesh;
}

MeshPtr wheelShadowMesh() {
    static const MeshPtr mesh = MeshBuilder().cylinder({-halfWidth * 0.8f, 0, 0}, {0, 0, 0}, 0.97f, 7).build();
    return mesh;
}

Vec3 wheelScale(const CarShape& shape) {
    // The mesh is 0.7 wide, so a wheel 0.21 wide is scaled by 0.3 along its axle. Y and Z share
    // the radius, which keeps it round.
    return {shape.size.wheelWidth / (2 * halfWidth), shape.size.wheelRadius, shape.size.wheelRadius};
}

Quat wheelFacing(int wheel) {
    // Odd wheels keep their face toward +X; even ones are turned round to -X.
    return fromEuler({0, wheel % 2 ? 0 : 180, 0});
}

}  // namespace qv
