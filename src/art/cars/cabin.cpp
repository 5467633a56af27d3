/*
 * Builds a car's cabin as a curved shell, cuts the windows out of it and furnishes what shows
 * through them. The windows are laid out on the cabin's blank, and cabinPoint carries places from
 * the blank to the car. Cutting changes the skin it works on, so the shell is drawn after its
 * windows are out, and the caller must draw the body after drawCabin has hollowed it. The half
 * with positive x is modelled. The seats, the tub and the driver's figure are all placed from
 * driverHead.
 */
#include "art/cars/cabin.h"

#include "art/cars/hull.h"

namespace qv {
namespace {

constexpr float sill = 0.075f;    ///< Metres from the cabin's foot, which is sunk in the deck, up to the side windows.
constexpr float tubDepth = 0.2f;  ///< Metres from the deck down to the seats.

struct Pane {
    CarView view;
    Outline outline;  ///< On the cabin's blank.
};

// Front and rear outlines are (x, height) and span both sides of the middle, so the half that is
// modelled is cut right up to x = 0. The side outline is (z, height), and its rear edge slants
// from rearPillar.x at the sill to rearPillar.y at the top.
std::vector<Pane> panesOf(const CarShape& shape) {
    const Blank blank = cabinBlank(shape);
    const CabinShape& cabin = shape.cabin;
    // The top stops where the roof's rounding begins, while the sides reach a fifth of the way
    // into theirs: a rounding of 0.1 ends the glass 0.08 inside the half-width.
    const float top = blank.height - blank.rounding.y, side = blank.halfWidth - blank.rounding.x * 0.8f;
    const float front = blank.front - blank.rounding.z, back = blank.back + blank.rounding.z;
    const float rearSide = side - cabin.rearPillar.x * 0.08f;
    return {{CarView::Front, boxOutline({-side, 0.05f}, {side, top + 0.005f})},
            {CarView::Rear, boxOutline({-rearSide, blank.height * cabin.rearScreenFoot}, {rearSide, top})},
            {CarView::Side,
             {{back + cabin.rearPillar.x, sill},
              {front, sill},
              {front, top - 0.012f},
              {back + cabin.rearPillar.y, top - 0.012f}}}};
}

Stencil stencilOf(const Blank& blank, const Pane& pane, Fineness fineness, float margin) {
    // How far the window's face lies toward the viewer. The rear view looks along the other
    // direction, so a back at -1.2 becomes 1.2.
    const float face = glm::dot(towardViewer(pane.view),
                                Vec3(blank.halfWidth, 0, pane.view == CarView::Rear ? blank.back : blank.front));
    // The corner radius grows with the margin, so a larger outline stays parallel to the smaller
    // one and the frame between them is evenly wide.
    const Outline outline = rounded(grown(pane.outline, margin), 0.05f + margin, byFineness(fineness, 3, 0, 0, 0));
    Stencil stencil(pane.view, outline, face - 0.001f);
    // The outline is compared with places on the blank, as panesOf measured it, and not with
    // places on the finished car.
    stencil.onBlank = true;
    return stencil;
}

void cutPillars(const CabinShape& cabin, Skin& glass, Panels& panels) {
    for (float z : cabin.pillars) {
        // The post leans back 0.28 m between heights 0.4 and 2.2, which are the car's own heights
        // because this stencil is not on the blank. Its ends reach past the glass, so it divides
        // the pane completely.
        const Stencil post(CarView::Side, strokeOutline({z + 0.14f, 0.4f}, {z - 0.14f, 2.2f}, 0.085f));
        panels.draw(glass.cutOut(post), cabin.paintedPillars ? Finish::Paint : Finish::Gloss);
    }
}

void cutWindows(const CarShape& shape, Skin& shell, Panels& panels) {
    const Blank blank = cabinBlank(shape);
    const Fineness fineness = panels.fineness;
    for (const Pane& pane : panesOf(shape)) {
        // Close up, the first cut is 13 mm larger than the pane. Cutting the pane from that piece
        // leaves a ring, which is the frame.
        Skin glass = shell.cutOut(stencilOf(blank, pane, fineness, fineness == Fineness::CloseUp ? 0.013f : 0.004f));
        if (fineness == Fineness::CloseUp) {
            Skin frame = std::move(glass);
            glass = frame.cutOut(stencilOf(blank, pane, fineness, 0));
            panels.draw(frame, shape.cabin.chromeFrames ? Finish::Chrome : Finish::Gloss);
        }
        if (pane.view == CarView::Side && fineness <= Fineness::Mid) cutPillars(shape.cabin, glass, panels);
        // Coarser levels have no interior behind the windows, so they get an opaque surface
        // instead.
        if (fineness <= Fineness::Near)
            glass.drawInto(panels.glass, Color(1));
        else
            panels.draw(glass, Finish::Gloss);
    }
}

/// Where the cabin stands on the deck, seen from the top and drawn in by `inset`.
Outline footprint(const CarShape& shape, float inset) {
    const Blank blank = cabinBlank(shape);
    // The hole is measured a little below the windows' feet, at 70% of the sill and 90% of the
    // rear screen's foot, so that its edge hides behind the shell.
    const float height = sill * 0.7f, backHeight = blank.height * shape.cabin.rearScreenFoot * 0.9f;
    const Vec3 front = cabinPoint(shape, {0, height, blank.front}),
               back = cabinPoint(shape, {0, backHeight, blank.back});
    const Vec3 frontCorner = cabinPoint(shape, {blank.halfWidth, height, blank.front});
    const Vec3 backCorner = cabinPoint(shape, {blank.halfWidth, backHeight, blank.back});
    // The narrower of the widths at the front corner and at the middle, so the hole does not stick
    // out beside the cabin.
    const float side = std::min(frontCorner.x, cabinPoint(shape, {blank.halfWidth, height, 0}).x);
    // A positive inset shrinks the outline; hollow passes -0.004, which widens it by 4 mm. The
    // -0.1 reaches across the middle line so that no strip is left there.
    return grown({{-0.1f, back.z}, {backCorner.x, backCorner.z}, {side, frontCorner.z}, {-0.1f, front.z}}, -inset);
}

// Takes the deck under the cabin out of the body and splits it in two: a ledge that stays at its
// height, and a floor that is lowered by tubDepth and joined to the ledge by walls.
void hollow(const CarShape& shape, Skin& body, Panels& panels) {
    const Stencil under(CarView::Top, footprint(shape, -0.004f), shape.size.wheelRadius * 1.5f);
    Skin ledge = body.cutOut(under);
    const Vec3 head = driverHead(shape);
    // The tub ends 1.15 m behind the head, but no more than 0.1 m behind the roof's rear end.
    const float back = std::max(head.z - 1.15f, shape.cabin.roof.first() - 0.1f);
    // The head's x is negative, so the factor turns it to the modelled side: -0.36 gives a
    // half-width of 0.63.
    const Stencil tub(CarView::Top, boxOutline({-0.1f, back}, {head.x * -1.75f, head.z + 0.65f}));
    const Skin floor = ledge.cutOut(tub);
    const Vec3 down(0, -tubDepth, 0);
    panels.draw(ledge, Finish::Black, carColors::lining);
    panels.draw(floor.moved(down), Finish::Black, carColors::shade);
    std::vector<SkinEdge> rim = floor.border(tub);
    // Where the tub reaches the footprint's own edge, its rim lies on that stencil and not on the
    // tub's. Without these edges the walls would have gaps there.
    std::ranges::copy(floor.border(under), std::back_inserter(rim));
    panels.drawWalls(
        rim, [&](const SkinPoint& point) { return point.position + down; }, Finish::Black, carColors::lining);
}

void drawSeat(MeshBuilder& mesh, Vec3 head, Fineness fineness) {
    // The returned value is not read, but it has to live until the shapes are added, as it keeps
    // the placement in force.
    const auto seat = mesh.at(head + Vec3(0, 0, -0.17f), {-12, 0, 0});
    if (fineness != Fineness::CloseUp) {
        mesh.extrude(
            {{-0.22f, -0.6f}, {-0.19f, -0.17f}, {-0.08f, 0.04f}, {0.08f, 0.04f}, {0.19f, -0.17f}, {0.22f, -0.6f}},
            -0.04f, 0.05f);
        return;
    }
    mesh.extrude(rounded(boxOutline({-0.11f, -0.115f}, {0.11f, 0.03f}), 0.035f, 1), -0.03f, 0.05f);
    mesh.extrude(
        {{-0.23f, -0.6f}, {-0.22f, -0.22f}, {-0.15f, -0.13f}, {0.15f, -0.13f}, {0.22f, -0.22f}, {0.23f, -0.6f}}, -0.04f,
        0.07f, crease::usual);
}

void drawSeats(const CarShape& shape, Panels& panels) {
    // The driver sits at negative x. One seat at positive x is enough, since the finished half is
    // mirrored.
    const Vec3 head = driverHead(shape) * Vec3(-1, 1, 1);
    MeshBuilder& mesh = panels.in(Finish::Black, shape.seats);
    drawSeat(mesh, head, panels.fineness);
    const Vec3 behind = head + Vec3(0, -0.07f, -0.78f);
    // The rear seat needs room under the roof. With a roof from -1.2 to 0.5 the head is at 0.1 and
    // the rear seat at -0.68, ahead of the limit of -1.1.
    if (panels.fineness == Fineness::CloseUp && behind.z > shape.cabin.roof.first() + 0.1f)
        drawSeat(mesh, behind, panels.fineness);
}

void drawMirror(const CarShape& shape, Panels& panels) {
    const Blank blank = cabinBlank(shape);
    const Vec3 root = cabinPoint(shape, {blank.halfWidth, sill, blank.front - blank.rounding.z - 0.16f});
    const Vec3 centre = root + Vec3(0.135f + shape.cabin.ledge * 0.4f, 0.05f, -0.03f);
    const bool close = panels.fineness == Fineness::CloseUp;
    panels.in(Finish::Black)
        .cylinder(root - Vec3(0.02f, 0.01f, 0), centre - Vec3(0.02f, 0.02f, -0.02f), 0.017f, close ? 5 : 3);

    const Finish finish = shape.arch.black ? Finish::Black : Finish::Paint;
    const Outline face =
        rounded({{-0.075f, -0.045f}, {0.085f, -0.035f}, {0.08f, 0.052f}, {-0.07f, 0.046f}}, 0.035f, close ? 2 : 0);
    MeshBuilder::Rows rows;
    // Each ring is a scale and an offset along the car: the housing narrows from the glass
    // forward. The term in point.x sets the outer edge farther back, which turns the face toward
    // the cabin.
    for (Vec2 ring : {Vec2(1, -0.025f), Vec2(0.95f, 0.02f), Vec2(0.55f, 0.055f)}) {
        rows.emplace_back();
        for (Vec2 point : face) rows.back().push_back(centre + Vec3(point * ring.x, ring.y - point.x * 0.2f));
    }
    panels.in(finish).loft(rows, {.crease = 70, .closed = true, .capped = true, .flipped = true});
    if (!close) return;
    std::vector<Vec3> glass;
    // The slope is 0.2 times the scale of 0.86, so the glass lies parallel to the housing's rear
    // face and 2 mm behind it. The points are reversed because this face looks back.
    for (Vec2 point : face | std::views::reverse)
        glass.push_back(centre + Vec3(point * 0.86f, -0.027f - point.x * 0.172f));
    panels.in(Finish::Chrome, rgb(0x8fa0b0)).polygon(glass);
}

void drawWiper(const CarShape& shape, Panels& panels) {
    const Blank blank = cabinBlank(shape);
    const auto onScreen = [&](float across, float height) {
        // Lifted up and forward from the screen, or the wiper would sink into the glass.
        return cabinPoint(shape, {across * blank.halfWidth, height, blank.front}) + Vec3(0, 0.014f, 0.012f);
    };
    panels.in(Finish::Black)
        .cylinder(onScreen(0.72f, 0.04f), onScreen(0.42f, 0.072f), 0.007f, 4)
        .cylinder(onScreen(0.62f, 0.078f), onScreen(0.12f, 0.072f), 0.007f, 4);
}

}  // namespace

Skin drawCabin(const CarShape& shape, Skin& body, Panels& panels) {
    Skin shell = cabinHull(shape, panels.fineness);
    cutWindows(shape, shell, panels);
    panels.draw(shell, shape.cabin.blackRoof ? Finish::Gloss : Finish::Paint);
    if (panels.fineness > Fineness::Near) return shell;

    // The lining is a second, coarser shell with the same windows opened in it. Drawn in by 8 mm
    // and turned inside out, it gives the roof and pillars an inner face; the panes cut from it
    // are dropped.
    Skin lining = cabinHull(shape, Fineness::Mid);
    for (const Pane& pane : panesOf(shape)) lining.cutOut(stencilOf(cabinBlank(shape), pane, Fineness::Mid, 0));
    panels.draw(lining.lifted(-0.008f).insideOut(), Finish::Black, carColors::lining);
    hollow(shape, body, panels);
    drawSeats(shape, panels);
    drawMirror(shape, panels);
    if (panels.fineness == Fineness::CloseUp) drawWiper(shape, panels);
    return shell;
}

Vec3 driverHead(const CarShape& shape) {
    const Curve& roof = shape.cabin.roof;
    // The head is 0.4 m behind the roof's front end but at least 0.32 m ahead of its rear end: a
    // short roof from -0.2 to 0.3 gives 0.12, not -0.1.
    const float z = std::max(roof.last() - 0.4f, roof.first() + 0.32f);
    return {-(cabinBlank(shape).halfWidth - shape.cabin.lean) * 0.55f, roof(z) - 0.22f, z};
}

const DriverMeshes& driverMeshes() {
    // Built on the first call and shared by every car. The clothes are a mesh of their own so that
    // they can have a separate material; the head belongs to them, and the hands and visor to the
    // rest.
    static const DriverMeshes meshes = [] {
        MeshBuilder clothes, rest;
        clothes.sphere({0, -0.36f, 0}, {0.21f, 0.26f, 0.12f}, 8).sphere({0, 0.015f, -0.01f}, {0.11f, 0.115f, 0.12f}, 8);
        for (float side : {-1.f, 1.f}) {
            clothes.cone({side * 0.17f, -0.22f, 0}, {side * 0.15f, -0.27f, 0.44f}, 0.055f, 0.04f, 5);
            rest.color(rgb(0xd9a57c)).box({side * 0.15f, -0.26f, 0.47f}, Vec3(0.06f));
        }
        rest.color(carColors::gloss).sphere({0, 0.01f, 0.05f}, {0.095f, 0.05f, 0.08f}, 6);
        return DriverMeshes{clothes.build(), rest.build()};
    }();
    return meshes;
}

}  // namespace qv
