/*
 * Puts together cars that need no moving parts: the paint is one mesh, and everything else is
 * baked into a second, the trim, with its colours in the vertices. Trims are built once for each
 * car, level and taxi flag and then reused, so further cars add materials but no geometry. Detail
 * falls with distance: blank plates are left out at the coarsest level, and the taxi's band goes
 * from squares to a plain stripe to nothing. Pictures use the full car model instead.
 */
#include "art/cars/static_car.h"

#include "art/cars/car_meshes.h"
#include "art/cars/car_parts.h"
#include "art/cars/ground_shadow.h"
#include "art/cars/hull.h"
#include "art/cars/panels.h"
#include "art/cars/wheels.h"

namespace qv {
namespace {

constexpr Color taxiYellow = rgb(0xf7c21a);

void drawWheels(MeshBuilder& mesh, const CarShape& shape, Fineness fineness) {
    for (int wheel = 0; wheel < 4; ++wheel) {
        const auto placed = mesh.at(placement({shape.size.hub(wheel), wheelFacing(wheel)}, wheelScale(shape)));
        // White leaves the colours that the tyre's own vertices have; the rim is tinted with the
        // factory's rim paint.
        mesh.color(Color(1)).append(tyreMesh(shape.wheel, fineness)->geometry());
        mesh.color(shape.factory.rimPaint).append(rimMesh(shape.wheel, 0, fineness)->geometry());
    }
}

void drawBlankPlates(MeshBuilder& mesh, const CarFittings& fittings) {
    const Vec2 half = NumberPlates::size / 2.f;
    // `left` and `right` are read as on the painted plate and negated for the mount's X axis.
    // `height` is half the patch's height, since the quad runs from -height to height.
    const auto patch = [&](Color color, float left, float right, float height, float lift) {
        mesh.color(color).quad({-left, -height, lift}, {-left, height, lift}, {-right, height, lift},
                               {-right, -height, lift});
    };
    for (const Pose& plate : fittings.plates) {
        const auto placed = mesh.at(placement(plate));
        // The strip is 5 cm wide here, close to the 28 of 256 pixels, or 5.5 cm, on a real plate.
        patch(rgb(0x1c3f9c), -half.x, -0.2f, half.y, 0);
        patch(rgb(0xe8e8e4), -0.2f, half.x, half.y, 0);
        // Grey bars in place of the characters, 4 mm in front so that they do not flicker against
        // the ground.
        for (Vec2 word : {Vec2(-0.17f, -0.08f), Vec2(-0.01f, 0.12f), Vec2(0.16f, 0.23f)})
            patch(rgb(0x66686c), word.x, word.y, half.y * 0.45f, 0.004f);
    }
}

void drawTaxiSigns(MeshBuilder& mesh, const CarShape& shape, Fineness fineness) {
    const Curve& roof = shape.cabin.roof;
    const float z = glm::mix(roof.first(), roof.last(), 0.65f);
    mesh.color(rgb(0xfff6d8)).box({0, roof(z) + 0.05f, z}, {0.42f, 0.13f, 0.15f});
    if (fineness == Fineness::Far) return;
    // Slightly deeper than the sign, 0.16 against 0.15, so that this dark bar shows on its front
    // and back.
    mesh.color(carColors::plastic).box({0, roof(z) + 0.055f, z}, {0.3f, 0.045f, 0.16f});

    constexpr float square = 0.075f;
    const Skin body = bodyHull(shape, fineness);
    // Half the band's length: it stops 10 cm short of the wheel arches.
    const float y = shape.body.top(0) - 0.3f, half = shape.size.wheelbase / 2 - shape.archRadius() - 0.1f;
    MeshBuilder band;
    const auto chequer = [&](Vec2 corner, Vec2 size) {
        // The squares are copies of the body's own surface, lifted 12 mm, so they follow its
        // curves and the body needs no cutting.
        body.within({CarView::Side, boxOutline(corner, corner + size)})
            .lifted(0.012f)
            .drawInto(band, carColors::plastic);
    };
    if (fineness == Fineness::Mid) chequer({-half, y}, {2 * half, square});
    // Odd squares sit one row higher, which makes the chequer. The last may pass the end by less
    // than a square: with a half of 0.85 there are 23, ending at 0.875, well within the 10 cm left
    // free.
    for (int i = 0; fineness == Fineness::Near && i < 2 * half / square; ++i)
        chequer({i * square - half, y + i % 2 * square}, Vec2(square));
    // The band has a builder of its own because it alone is a right half; mirroring `mesh` would
    // double the wheels and the sign.
    mesh.color(Color(1)).append(band.mirrorX().geometry());
}

/// Everything but the paint, in one mesh.
MeshPtr makeTrim(std::string_view carId, Fineness fineness, bool taxi) {
    const CarShape& shape = carShape(carId);
    const BodyMeshes& body = bodyMeshes(carId, fineness);
    MeshBuilder mesh;
    // One white material serves the whole trim, so glass and lamps get here the colours that their
    // own materials would give them. A car may lack some of these parts.
    for (const auto& [part, color] : {std::pair{body.matt, Color(1)},
                                      {body.glass, carColors::darkGlass},
                                      {body.headlamps, frontLightColors[0]},
                                      {body.tailLamps, rearLightColors[0]}})
        if (part) mesh.color(color).append(part->geometry());
    drawWheels(mesh, shape, fineness);
    if (fineness <= Fineness::Mid) drawBlankPlates(mesh, carFittings(carId));
    if (taxi) drawTaxiSigns(mesh, shape, fineness);
    return mesh.build();
}

MeshPtr trimMesh(std::string_view carId, Fineness fineness, bool taxi) {
    static std::map<std::tuple<std::string, Fineness, bool>, MeshPtr> made;
    // The entry is made first and stays null if building throws, so the next call tries again.
    MeshPtr& mesh = made[{std::string(carId), fineness, taxi}];
    if (!mesh) mesh = makeTrim(carId, fineness, taxi);
    return mesh;
}

}  // namespace

Model& addStaticCar(Node& node, std::string_view carId, const StaticCarOptions& options) {
    const CarShape& shape = carShape(carId);
    // A taxi is yellow even when a paint is given.
    const Color color = options.taxi ? taxiYellow : options.paint.value_or(shape.factory.paint);
    const MaterialPtr paint = materials::paint(color, 0.4f), trim = materials::paint(Color(1), 0.15f);
    auto& model = node.add<Model>();
    // From fine to coarse, each level handing over at three quarters of its usual reach.
    for (Fineness fineness : {Fineness::Near, Fineness::Mid, Fineness::Far})
        model.levels.push_back(
            {{{bodyMeshes(carId, fineness).paint, paint}, {trimMesh(carId, fineness, options.taxi), trim}},
             reachOf(fineness) * 0.75f});
    model.shadowMesh = carFittings(carId).shadow;
    addGroundShadow(node, shape.bounds());
    return model;
}

Bounds carBounds(std::string_view carId) {
    return carShape(carId).bounds();
}

TexturePtr carPicture(std::string_view carId, std::optional<Color> paint, const PictureOptions& options) {
    const auto build = [&](Node& car) {
        const CarModel model = buildCarModel(car, carId, {.closeUp = true});
        if (paint) model.paint->color = *paint;
    };
    return pictureOf(Template{"car", build}, options);
}

}  // namespace qv
