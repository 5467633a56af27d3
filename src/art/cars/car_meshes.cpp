/*
 * Builds the meshes of a car model on demand and keeps them for later calls. makeBody works on the
 * right half: it cuts and draws the skins in a fixed order, mirrors the result, and then adds the
 * parts that must not be doubled. The fittings are the same for every level, so they are measured
 * on one uncut hull, and a body needs them before it can be built. Both caches go by the address
 * of the CarShape, which therefore has to stay the same for a given car.
 */
#include "art/cars/car_meshes.h"

#include "art/cars/arches.h"
#include "art/cars/cabin.h"
#include "art/cars/hull.h"
#include "art/cars/markings.h"
#include "art/cars/wheels.h"

namespace qv {
namespace {

/// The point of the front or the rear at that place, with whatever bumper stands out there.
Vec3 endPoint(const CarShape& shape, const Skin& body, CarView view, Vec2 place) {
    // The hull has just the half with positive x, so a place on the left is looked up on the
    // right.
    const std::optional<SkinPoint> point = body.pointAt(view, {std::abs(place.x), place.y});
    // A place that misses the body gets a depth slightly inside the nose or the tail instead.
    const float z = point ? point->position.z : view == CarView::Front ? shape.nose() - 0.1f : shape.tail() + 0.15f;
    return Vec3(place, z) + towardViewer(view) * reliefAt(shape, view, {std::abs(place.x), place.y});
}

Pose platePose(const CarShape& shape, const Skin& body, CarView view) {
    // The comparison serves as the index: 0 is the rear plate, 1 the front.
    const float height = shape.plateHeights[view == CarView::Front], half = NumberPlates::size.y / 2;
    const Vec3 out = towardViewer(view);
    float farthest = 0;
    // The plate is flat and the body is not, so its lower edge, middle and upper edge are all
    // measured. The one that stands out most decides, and 2 cm more keep the plate clear of it.
    for (float y : {height - half, height, height + half})
        farthest = std::max(farthest, glm::dot(endPoint(shape, body, view, {0, y}), out));
    return {out * (farthest + 0.02f) + axis::up * height, facing(out)};
}

void drawTubes(const CarShape& shape, Panels& panels) {
    const int sides = byFineness(panels.fineness, 6, 4, 3, 0);
    for (const Tube& tube : shape.tubes) {
        if (panels.fineness == Fineness::Mid && tube.radius < 0.025f) continue;
        for (std::size_t i = 1; i < tube.path.size(); ++i) {
            // Each stretch of the path is a lathe of its own. It runs past both ends, by a full
            // radius close up and by half of one otherwise, so that neighbours overlap and a bend
            // shows no gap.
            const Vec3 from = tube.path[i - 1], to = tube.path[i], along = glm::normalize(to - from);
            MeshBuilder& mesh = panels.in(tube.finish);
            const auto placed = mesh.at(placement({from, Quat(axis::up, along)}));
            const float r = tube.radius, length = glm::distance(from, to);
            if (panels.fineness == Fineness::CloseUp)
                mesh.lathe({{0, -r}, {r, -r * 0.2f}, {r, length + r * 0.2f}, {0, length + r}}, sides, crease::smooth);
            else
                mesh.lathe({{r, -r / 2}, {r, length + r / 2}}, sides, crease::smooth);
        }
    }
}

void drawPlateHolders(const CarFittings& fittings, Panels& panels) {
    const Vec2 size = NumberPlates::size + 0.02f;
    for (const Pose& plate : fittings.plates) {
        MeshBuilder& mesh = panels.in(Finish::Black);
        const auto placed = mesh.at(placement(plate));
        // Half a holder: a plate 0.5 wide gets a box from 0 to 0.25, and mirroring adds the other
        // half. In depth it spans -0.083 to -0.003, so it ends 3 mm behind the plate.
        mesh.box({size.x / 4, 0, -0.043f}, {size.x / 2, size.y, 0.08f});
    }
}

/// What a car has only one of, or not on both sides; drawn once the halves have been joined.
void drawOddParts(const CarShape& shape, const CarFittings& fittings, Panels& panels) {
    const Fineness fineness = panels.fineness;
    if (shape.spareWheelHeight > 0) {
        MeshBuilder& mesh = panels.in(Finish::Black, Color(1));
        // Hung behind the tail by a share of the wheel's width, and turned a quarter so that its
        // axle points along the car.
        const Vec3 centre(0, shape.spareWheelHeight, shape.tail() - shape.size.wheelWidth * 0.36f);
        const auto placed = mesh.at(centre, {0, 90, 0}, wheelScale(shape) * 0.9f);
        mesh.append(tyreMesh(shape.wheel, fineness)->geometry());
        mesh.color(shape.factory.rimPaint).append(rimMesh(shape.wheel, 0, fineness)->geometry());
    }
    if (fineness > Fineness::Near) return;
    const int sides = byFineness(fineness, 12, 8, 0, 0);
    for (std::size_t i = 0; i < fittings.exhausts.size(); ++i) {
        // The fittings' exhausts were made from the shape's list in the same order, so one index
        // serves both. In the shape, x and y are the place and z is the pipe's radius.
        const float r = shape.exhausts[i].z;
        // Tips the lathe's upright axis to point backward, so that 0 in a profile is the mouth and
        // -0.25 lies inside the car.
        const Mat4 place = placement({fittings.exhausts[i], fromEuler({-90, 0, 0})});
        const auto turn = [&](Finish finish, const std::vector<Vec2>& profile) {
            MeshBuilder& mesh = panels.in(finish);
            const auto placed = mesh.at(place);
            mesh.lathe(profile, sides, 70);
        };
        turn(Finish::Chrome, {{r, -0.25f}, {r, 0}, {r * 0.78f, 0}});
        turn(Finish::Grille, {{r * 0.78f, 0}, {0, -0.02f}});
    }
    if (fineness != Fineness::CloseUp) return;
    MeshBuilder& mesh = panels.in(Finish::Black);
    // The steering wheel hangs from the driver's head, at nearly the same offset as the hands in
    // driverMeshes. Change the two together.
    const auto column = mesh.at(driverHead(shape) + Vec3(0, -0.28f, 0.48f), {-70, 0, 0});
    mesh.lathe({{0.15f, 0}, {0.175f, -0.02f}, {0.175f, 0.02f}, {0.15f, 0}}, 12).box(Vec3(0), {0.31f, 0.03f, 0.07f});
}

/// Little light reaches the sills and the bumpers' undersides.
void shadeNearGround(const CarShape& shape, Geometry& paint) {
    for (Vertex& vertex : paint.vertices) {
        // Paint has 74% of its brightness at the body's floor and all of it 0.4 m higher; halfway,
        // at 0.2 m, it has 87%.
        const float height = glm::smoothstep(0.f, 0.4f, vertex.position.y - shape.body.bottom(0));
        vertex.color = Pixel(Vec4(vertex.color) * Vec4(Vec3(glm::mix(0.74f, 1.f, height)), 1));
    }
}

BodyMeshes makeBody(const CarShape& shape, const CarFittings& fittings, Fineness fineness) {
    Panels panels(fineness);
    // The arches and the cabin both cut pieces out of the body, so it is drawn only after them.
    // Drawn earlier, it would cover the wells and the interior.
    Skin body = bodyHull(shape, fineness);
    cutArches(shape, body, panels);
    const Skin roof = drawCabin(shape, body, panels);
    drawMarkings(shape, body, roof, panels);
    panels.draw(body, Finish::Paint);
    shadeNearGround(shape, panels.paint.geometry());
    if (fineness <= Fineness::Mid) drawTubes(shape, panels);
    if (fineness <= Fineness::Near) drawPlateHolders(fittings, panels);

    // These two are mirrored here because odd parts are still to be added to them, and so they end
    // in weldedMesh. The others are mirrored by wholeMesh, so an odd part put in one of those
    // would appear twice.
    for (MeshBuilder* half : {&panels.matt, &panels.chrome}) half->mirrorX();
    drawOddParts(shape, fittings, panels);
    return {wholeMesh(panels.paint),    weldedMesh(panels.matt.geometry()),
            wholeMesh(panels.gloss),    weldedMesh(panels.chrome.geometry()),
            wholeMesh(panels.glass),    wholeMesh(panels.headlamps),
            wholeMesh(panels.tailLamps)};
}

/// One halo for each end of the car that has such lamps, in the middle of them. It is turned a little outward, so that
/// it fades before the body hides its lamp.
std::vector<Pose> halosOf(const Skin& lenses) {
    std::vector<Pose> halos;
    for (float end : {1.f, -1.f}) {
        // The first three numbers add up the positions and the fourth counts them, so dividing
        // gives the middle. Points at x = 0.7 and 0.9 give 0.8.
        Vec4 sum{0};
        for (const SkinPoint& point : lenses.facets | std::views::join)
            if (point.position.z * end > 1.3f && point.position.x > 0.3f) sum += Vec4(point.position, 1);
        // No points means no lamp of this kind at this end, and so no halo and no division by
        // zero.
        if (sum.w > 0) halos.push_back({Vec3(sum) / sum.w + axis::forward * (end * 0.04f), facing({0.35f, 0, end})});
    }
    return halos;
}

std::map<Finish, LampMeshes> makeLamps(const CarShape& shape, const Skin& body) {
    std::map<Finish, Skin> lenses;
    for (const Lens& lens : lensesOf(shape, body)) lenses[lens.finish].add(lens.skin);
    std::map<Finish, LampMeshes> lamps;
    // Every kind gets an entry, if need be with an empty skin, because the car model looks the
    // lamps up with at(), which throws for a missing key.
    for (Finish kind : {Finish::Headlamp, Finish::TailLamp, Finish::Indicator, Finish::ReverseLamp, Finish::FogLamp}) {
        MeshBuilder right, left;
        lenses[kind].drawInto(right, Color(1));
        // A scale of -1 in x makes the left lamp from the right one. The two stay apart for
        // indicators, which light on one side.
        const auto mirrored = left.at(Vec3(0), Vec3(0), {-1, 1, 1});
        left.append(right.geometry());
        lamps[kind] = {weldedMesh(right.geometry()), weldedMesh(left.geometry()), wholeMesh(right),
                       halosOf(lenses[kind])};
    }
    return lamps;
}

MeshPtr makeShadow(const CarShape& shape) {
    // The shadow comes from a plain hull without arches or windows, drawn in by 7 cm so that it
    // stays behind the visible panels. A flat piece between the wheels closes it below.
    Skin skin = bodyHull(shape, Fineness::Mid);
    skin.add(cabinHull(shape, Fineness::Far));
    MeshBuilder mesh;
    skin.lifted(-0.07f).drawInto(mesh, Color(1));
    const float half = shape.size.wheelbase / 2 + shape.archRadius(), y = shape.body.bottom(0) + 0.02f;
    const float x = shape.body.plan(0) - 0.12f;
    return wholeMesh(mesh.quad({0, y, half}, {0, y, -half}, {x, y, -half}, {x, y, half}));
}

CarFittings makeFittings(const CarShape& shape) {
    const Skin body = bodyHull(shape, Fineness::Near);
    Skin top = cabinHull(shape, Fineness::Near);
    // The cabin's hull takes in the body's as well, so spoilers are fitted against the whole upper
    // surface.
    top.add(body);
    CarFittings fittings{.spoilers = makeSpoilers(shape, top),
                         .lamps = makeLamps(shape, body),
                         .plates{platePose(shape, body, CarView::Rear), platePose(shape, body, CarView::Front)},
                         .shadow = makeShadow(shape)};
    // Forward is subtracted, so the mouth stands 6 cm out behind the rear surface.
    for (Vec3 pipe : shape.exhausts)
        fittings.exhausts.push_back(endPoint(shape, body, CarView::Rear, pipe) - axis::forward * 0.06f);
    return fittings;
}

}  // namespace

const BodyMeshes& bodyMeshes(std::string_view carId, Fineness fineness) {
    // A map's entries do not move when others are added, so references handed out earlier stay
    // valid.
    static std::map<std::pair<const CarShape*, Fineness>, BodyMeshes> made;
    const CarShape& shape = carShape(carId);
    BodyMeshes& meshes = made[{&shape, fineness}];
    // A null paint mesh marks an entry that has just been created. The fittings come from their
    // own cache, so several levels share one set.
    if (!meshes.paint) meshes = makeBody(shape, carFittings(carId), fineness);
    return meshes;
}

const CarFittings& carFittings(std::string_view carId) {
    static std::map<const CarShape*, CarFittings> made;
    const CarShape& shape = carShape(carId);
    CarFittings& fittings = made[&shape];
    // The shadow plays the same part here as the paint mesh does for a body: null means not made
    // yet.
    if (!fittings.shadow) fittings = makeFittings(shape);
    return fittings;
}

}  // namespace qv
