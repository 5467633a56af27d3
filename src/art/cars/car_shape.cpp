/*
 * Turns a car's shape file into a checked CarShape and keeps it for the rest of the run. On the
 * first request for an id, carShape loads the file and the car's tuning, and readCarShape hands
 * each table to a reader of its own. Ranges and defaults are given where a value is read; checks
 * that compare several values follow once they are known. Failures are raised on the field at
 * fault, so that the message can point to it. Some readers need earlier results, so the order of
 * the calls matters.
 */
#include "art/cars/car_shape.h"

namespace qv {
namespace {

constexpr std::string_view folder = "cars/shapes";
constexpr int mostPoints = 32;

// For optional pairs; `number` and `boolean` take their default as an argument instead.
Vec2 vec2Or(const Data& field, Vec2 fallback) {
    return field.exists() ? field.vec2() : fallback;
}

std::vector<Vec2> readPoints(const Data& list, int least) {
    std::vector<Vec2> points;
    for (const Data& item : list.items(least, mostPoints)) {
        points.push_back(item.vec2());
        // A repeated point would make an edge of no length, which has no direction. The size is
        // tested first because `end()[-2]` needs two points.
        if (points.size() > 1 && points.back() == points.end()[-2]) item.fail("repeats the point before it");
    }
    return points;
}

Curve readCurve(const Data& list) {
    const std::vector<Vec2> points = readPoints(list, 2);
    // Equal positions are refused as well as falling ones: [1, 0.5] followed by [1, 0.6] passes
    // readPoints, being two different points, but would give the curve two values at one place.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].x <= points[i - 1].x) list.fail("must have its points in rising order");
    return Curve(points);
}

// Leaves a default Curve when the field is absent, for the profiles that a body can do without.
Curve readOptionalCurve(const Data& list) {
    return list.exists() ? readCurve(list) : Curve();
}

Finish readFinish(const Data& field) {
    // Only its position ties a word to its enumerator, so this list and Finish must keep the same
    // order: "seam" is sixth in both.
    return field.choice<Finish>({"paint", "black", "gloss", "chrome", "grille", "seam", "headlamp", "tail_lamp",
                                 "indicator", "reverse_lamp", "fog_lamp"});
}

BodyShape readBody(const Data& table) {
    BodyShape body{.top = readCurve(table["top"]),
                   .bottom = readCurve(table["bottom"]),
                   .plan = readCurve(table["plan"]),
                   .wings = readOptionalCurve(table["wings"]),
                   .ridge = readOptionalCurve(table["ridge"]),
                   .section = readCurve(table["section"]),
                   .nose = readCurve(table["nose"]),
                   .tail = readCurve(table["tail"]),
                   .crown = table["crown"].number(0, 0.2f),
                   .sweep = table["sweep"].vec2(),
                   .rounding = table["rounding"].vec3(),
                   .crease = table["crease"].vec2()};
    // `vec3` takes no range, so each radius is checked here. None may be zero.
    for (int i = 0; i < 3; ++i)
        if (body.rounding[i] < 0.01f || body.rounding[i] > 0.25f) table["rounding"].fail("must be from 0.01 to 0.25");
    // The ends of this profile are the car's tail and nose, so its span is the car's length.
    if (body.top.last() - body.top.first() < 2.5f) table["top"].fail("must span at least 2.5 metres");
    // The plan holds half the width, so the car must be at least 1.2 metres wide somewhere.
    if (body.plan.greatest() < 0.6f) table["plan"].fail("must reach at least 0.6 metres");
    return body;
}

CabinShape readCabin(const Data& table) {
    CabinShape cabin{.base = table["base"].vec2(),
                     .roof = readCurve(table["roof"]),
                     .ledge = table["ledge"].number(0, 0.4f),
                     .lean = table["lean"].number(0, 0.4f),
                     .taper = table["taper"].number(0, 0.4f, 0),
                     .bow = table["bow"].vec2(),
                     .rounding = table["rounding"].number(0.02f, 0.15f),
                     .rearPillar = table["rear_pillar"].vec2(),
                     .paintedPillars = table["painted_pillars"].boolean(false),
                     .chromeFrames = table["chrome_frames"].boolean(false),
                     .blackRoof = table["black_roof"].boolean(false),
                     .rearScreenFoot = table["rear_screen_foot"].number(0.1f, 0.7f, 0.2f)};
    // Posts must stand between the feet of the two screens, so the base has to be read before
    // them. With a base of [-1.4, 0.9], a post at 1.0 is refused.
    for (const Data& pillar : table["pillars"].items())
        cabin.pillars.push_back(pillar.number(cabin.base.x, cabin.base.y));
    // The difference is signed, so a base written front first fails too: [0.9, -1.4] gives -2.3.
    if (cabin.base.y - cabin.base.x < 1) table["base"].fail("must span at least a metre");
    return cabin;
}

// The first key found decides the kind: disc, line, box, then outline. A second kind in the same
// table is never read, which leaves it for `refuseUnread` to reject.
void readMarkingPoints(const Data& table, Marking& marking) {
    if (table["disc"].exists()) {
        // Centre and radius share one field: [0.6, 0.7, 0.09] gives the single point (0.6, 0.7)
        // and a radius of 0.09.
        const Vec3 disc = table["disc"].vec3();
        if (disc.z <= 0) table["disc"].fail("must have a radius");
        marking.points = {Vec2(disc)};
        marking.radius = disc.z;
    } else if (table["line"].exists()) {
        marking.points = readPoints(table["line"], 2);
        marking.width = table["width"].number(0.002f, 0.3f, 0.009f);
    } else {
        const bool isBox = table["box"].exists();
        const Data field = table[isBox ? "box" : "outline"];
        const Outline points = readPoints(field, isBox ? 2 : 3);
        // A box is given by two corners and becomes an ordinary outline, so later code needs no
        // case for it.
        marking.points = isBox ? boxOutline(points[0], points[1]) : points;
        if (!isConvex(marking.points)) field.fail("must be convex");
    }
}

Marking readMarking(const Data& table, CarView view) {
    // Bar counts are clamped, not refused like the other numbers: [30, 2] becomes 24 upright bars
    // and 2 level ones.
    Marking marking{.view = view,
                    .finish = readFinish(table["is"]),
                    .round = table["round"].number(0, 0.3f, 0),
                    .reach = table["reach"].number(0.05f, 2, 0.6f),
                    .relief = table["relief"].number(-0.5f, 0.2f, 0),
                    .edgeWidth = table["edge_width"].number(0.002f, 0.1f, 0.014f),
                    .bars = glm::clamp(vec2Or(table["bars"], Vec2(0)), 0.f, 24.f)};
    // Colour and edge stay empty when absent, so that "not given" can be told from any real colour
    // or finish.
    if (table["color"].exists()) marking.color = table["color"].color();
    if (table["edge"].exists()) marking.edge = readFinish(table["edge"]);
    readMarkingPoints(table, marking);
    return marking;
}

// The order within a view is the file's, and must be kept because later markings lie over earlier
// ones.
std::vector<Marking> readMarkings(const Data& table) {
    std::vector<Marking> markings;
    for (const auto& [name, view] :
         {std::pair{"top", CarView::Top}, {"side", CarView::Side}, {"front", CarView::Front}, {"rear", CarView::Rear}})
        for (const Data& item : table[name].items()) markings.push_back(readMarking(item, view));
    return markings;
}

Tube readTube(const Data& table) {
    Tube tube{.radius = table["radius"].number(0.004f, 0.1f), .finish = readFinish(table["is"])};
    for (const Data& point : table["path"].items(2, mostPoints)) tube.path.push_back(point.vec3());
    return tube;
}

WheelLook readWheel(const Data& table) {
    const Data rim = table["rim"];
    // The defaults come from RimDesign's own initialisers, so they are changed in the header
    // alone. Spokes, root and tip have none here and must be in the file.
    const RimDesign usual;
    return {.rimShare = table["rim_share"].number(0.5f, 0.85f),
            .knobbly = table["knobbly"].boolean(false),
            .stockRim{.spokes = rim["spokes"].integer(3, 20),
                      .rootWidth = rim["root"].number(0.02f, 0.8f),
                      .tipWidth = rim["tip"].number(0.02f, 0.8f),
                      .fork = rim["fork"].number(0, 40, usual.fork),
                      .twist = rim["twist"].number(-60, 60, usual.twist),
                      .hub = rim["hub"].number(0.1f, 0.8f, usual.hub),
                      .lip = rim["lip"].number(0.03f, 0.35f, usual.lip),
                      .dish = rim["dish"].number(-0.2f, 0.35f, usual.dish)}};
}

void readFittings(const Data& table, CarShape& shape) {
    for (const Data& tube : table["tubes"].items()) shape.tubes.push_back(readTube(tube));
    // At least one pipe is required, as CarModel promises its users.
    for (const Data& pipe : table["exhausts"].items(1, 4)) shape.exhausts.push_back(pipe.vec3());
    shape.plateHeights = table["plate_heights"].vec2();
    // Exactly four are demanded, which is what makes the fixed indices below valid.
    const std::vector<Data> texts = table["plate"].items(4, 4);
    shape.plateTexts = {texts[0].text(), texts[1].text(), texts[2].text(), texts[3].text()};
    // The default lies outside the permitted range, so 0 can only mean that there is no spare
    // wheel.
    shape.spareWheelHeight = table["spare_wheel_height"].number(0.4f, 1.6f, 0);
    const Data spoiler = table["spoiler"];
    // The lower limit is the car's own tail, so the body must already be in `shape`.
    shape.spoiler = {spoiler["z"].number(shape.tail(), 0.5f), spoiler["half_width"].number(0.3f, 1.1f),
                     spoiler["height"].number(0.3f, 1.5f, 1), spoiler["stock_wing"].boolean(false)};
}

}  // namespace

// Mirrors the widest half-width about X = 0 and reaches from the ground to the top of the roof.
// Tubes, spoilers and markings are not counted, so a roof rack may stick out.
Bounds CarShape::bounds() const {
    const float half = body.plan.greatest();
    return {{-half, 0, tail()}, {half, cabin.roof.greatest(), nose()}};
}

CarShape readCarShape(const Data& file, const VehicleDimensions& size) {
    const Data arch = file["arches"];
    CarShape shape{.factory{.paint = file["paint"].color(),
                            .rimPaint = file["rim_paint"].color(rgb(0xd2d5da)),
                            .windowTint = file["window_tint"].color(rgb(0x101a22, 0.62f)),
                            .reflection = file["reflection"].number(0, 1, 0.5f),
                            .rimReflection = 0.65f},
                   .size = size,
                   .body = readBody(file["body"]),
                   .cabin = readCabin(file["cabin"]),
                   .wheel = readWheel(file["wheels"]),
                   .arch{arch["gap"].number(0.01f, 0.2f), arch["flare"].number(0, 0.1f),
                         arch["lip"].number(0.01f, 0.15f), arch["black"].boolean(false), arch["square"].boolean(false)},
                   .markings = readMarkings(file["markings"]),
                   .seats = file["seats"].color(rgb(0x4a4c54))};
    // Comes after the shape is built because the spoiler's range depends on the body's tail.
    readFittings(file["fittings"], shape);
    // The axles lie half the wheelbase either side of the origin. With a wheelbase of 2.6, a wheel
    // radius of 0.33 and a gap of 0.04, both ends must be at least 1.3 + 0.37 = 1.67 metres away.
    // The tail's Z is negated to compare it as a distance.
    if (std::min(shape.nose(), -shape.tail()) < size.wheelbase / 2 + shape.archRadius())
        file["body"]["top"].fail("must reach beyond the wheel arches");
    // Must follow every read, or a valid key would count as unread. It catches misspelt optional
    // keys, which would otherwise silently take their defaults.
    file.refuseUnread();
    return shape;
}

const CarShape& carShape(std::string_view carId) {
    // A map never moves its elements, so references handed out stay valid as more cars are added.
    // `std::less<>` lets `find` take the string_view without building a string.
    static std::map<std::string, CarShape, std::less<>> shapes;
    if (const auto known = shapes.find(carId); known != shapes.end()) return known->second;
    const Data file = Data::load(fmt::format("{}/{}.toml", folder, carId));
    // The shape is read before anything is stored, so a car that fails to load leaves no entry
    // behind.
    return shapes.emplace(carId, readCarShape(file, VehicleTuning::load(std::string(carId)).size)).first->second;
}

}  // namespace qv
