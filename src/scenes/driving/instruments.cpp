/*
 * Builds the gauges, pedals and steering controls of the driving screen out of kit nodes. glass()
 * is the base of the round buttons, the speedometer, the joystick, the gear gate and the gradual
 * pedal's track. speedometer() writes the parts that change into the Dashboard it is given, while
 * the touch controls and the gear lever hand their moving part to the component that they create
 * and return. Where a piece stands on the screen is left to the caller.
 */
#include "scenes/driving/instruments.h"

#include "engine/ui/follower.h"
#include "engine/ui/slider.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/icons.h"
#include "vehicle/controls/touch_axes.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/minimap.h"

namespace qv::instruments {
namespace {

using kit::Element;

Label& figure(Element parent, std::string name, Text text, float size, Vec2 position, Vec2 room) {
    return kit::place(kit::label(parent, std::move(name), std::move(text)).setSize(size).setBold(), anchor::center,
                      position, room);
}

// The plate without any behaviour: pedal() makes a button of it, gradualPedal() an axis.
Node& pedalPlate(Element parent, std::string name, std::string_view drawing, Vec2 size) {
    Node& plate = kit::sized(kit::area(parent, std::move(name)), size);
    plate.add<Image>(Sprite::rounded(14), Color(0));  // Shapes the glow of a press.
    plate.add<Image>(picture(drawing), Color(1, 1, 1, 0.88f));
    return plate;
}

// Sets nine figures evenly along the sweep, with the middle one at the top. Step 0 lies at minus
// half the sweep, step 4 at angle 0 and step 8 at plus half. Sine for x and cosine for y make the
// angle count clockwise from the top.
void numberDial(Node& dial) {
    constexpr int steps = 8;
    constexpr float radius = 37;
    for (int step = 0; step <= steps; ++step) {
        // The division must be in floats: in whole numbers, step / steps would be 0 for each step
        // but the last.
        const float angle = glm::radians(Dashboard::dialSweep * (step / float{steps} - 0.5f));
        // Multiplies before it divides, so that the rounding down happens once. Were the top 180,
        // step 3 would read 67, but 66 if 180 / 8 were taken first.
        const std::string speed = std::to_string(static_cast<int>(Dashboard::dialTop) * step / steps);
        figure(dial, "mark" + speed, speed, 7, Vec2(std::sin(angle), std::cos(angle)) * radius, {18, 12})
            .setColor(kit::paletteOf(dial).faintText);
    }
}

}  // namespace

Sprite picture(std::string_view name) {
    return Sprite::svg(fmt::format("pictures/driving/{}.svg", name));
}

Node& glass(Element parent, std::string name, Vec2 size) {
    Node& pane = kit::sized(kit::area(parent, std::move(name)), size);
    // Half the shorter side rounds the ends fully: a pane of 176 by 76 gets a radius of 38, and a
    // square one becomes a disc.
    const float radius = std::min(size.x, size.y) / 2;
    pane.add<Image>(Sprite::rounded(radius), withAlpha(kit::paletteOf(pane).panel, 0.72f));
    pane.add<Image>(Sprite::outline(radius, 1.2f), Color(1, 1, 1, 0.34f)).gradient.to.a = 0.35f;
    pane.add<KeptClearOfFollowers>();
    return pane;
}

// With no keys, the default, the button answers to touch alone.
Button& tappable(Node& node, const drivingKeys::Keys& keys) {
    Button& button = node.add<Button>();
    for (const Key key : keys) button.bindKey(key);
    return button;
}

Button& roundButton(Element parent, std::string name, Icon icon, const drivingKeys::Keys& keys, float size) {
    Node& node = glass(parent, std::move(name), Vec2(size));
    // Rounded to whole units: a button of 36 gets an icon of 20. With an empty icon there is no
    // node "icon", and the caller can draw something else on the pane.
    if (icon) kit::icon(node, "icon", icon, std::round(size * 0.56f));
    return tappable(node, keys);
}

Image& gaugeRing(Element button, std::string name, Color color) {
    Image& ring = kit::image(button, std::move(name), Sprite::ring(3), color);
    ring.fillStyle = Fill::Radial;
    return ring;
}

Image& warningMark(Element button) {
    return kit::place(kit::image(button, "warning", picture("warning")), anchor::topRight, {-4, -4}, Vec2(15));
}

// Fills in the Dashboard's revs, needle, speed, unit, gear and lowFuel, which it needs before it
// can show anything on this dial. The texts set here, 0 and N, stand until they are changed.
Node& speedometer(Element parent, Dashboard& dashboard) {
    constexpr float size = 122;
    const kit::Palette& palette = kit::paletteOf(parent.node);
    Node& dial = glass(parent, "speedometer", Vec2(size));
    dial.get<Image>()->setAlpha(0.84f);
    kit::image(dial, "face", picture("dial"));
    numberDial(dial);

    // A radial fill starts at the top, so the arc is drawn from there and turned into place.
    dashboard.revs = kit::image(dial, "revs", picture("revs"));
    dashboard.revs->fillStyle = Fill::Radial;
    dashboard.revs->setFill(0);
    // Arc and needle get the same starting angle, half the sweep, so that both leave from the same
    // end of the scale.
    dashboard.revs->rect().setAngle(Dashboard::dialSweep / 2);
    // The needle's box is as tall as the dial, which keeps its middle on the dial's middle when it
    // turns.
    dashboard.needle = kit::sized(kit::image(dial, "needle", picture("needle"), palette.accent), {10, size}).rect();
    dashboard.needle->setAngle(Dashboard::dialSweep / 2);

    dashboard.speed = figure(dial, "speed", "0", 26, {0, 2}, {54, 40});
    dashboard.unit = figure(dial, "unit", "km/h", 8, {0, -19}, {30, 13}).setColor(palette.faintText);
    Image& window = kit::image(dial, "gearWindow", Sprite::rounded(6), palette.selection);
    kit::place(window, anchor::center, {0, -43}, {24, 20});
    dashboard.gear = figure(window, "gearName", "N", 15, {0, -1}, {24, 24}).setColor(palette.ink);
    dashboard.lowFuel = kit::place(kit::icon(dial, "lowFuel", icons::fuel, 10), anchor::center, {0, 23}, Vec2(10));
    // Transparent rather than hidden, so a change of alpha is enough to light it.
    dashboard.lowFuel->setAlpha(0);
    return dial;
}

Minimap& minimap(Element parent) {
    const kit::Palette& palette = kit::paletteOf(parent.node);
    Node& disc = kit::sized(kit::area(parent, "minimap"), Vec2(106));
    disc.add<Group>();
    disc.add<Image>(Sprite::circle(), withAlpha(palette.panel, 0.8f));
    disc.add<KeptClearOfFollowers>();
    Minimap& map = disc.add<Minimap>();
    map.roadColor = glm::mix(palette.faintText, palette.text, 0.15f);
    map.inkColor = palette.ink;
    // The negative margin lets the rim reach one unit beyond the disc and cover its edge.
    kit::stretch(kit::image(disc, "rim", Sprite::ring(2), palette.text), -1).gradient.to = palette.faintText;
    kit::sized(kit::image(disc, "player", picture("player"), palette.selection), Vec2(16));
    return map;
}

// The name serves twice, for the node and for the drawing, so a picture of that name must exist
// among the driving pictures.
Button& pedal(Element parent, const std::string& name, Vec2 size) {
    return tappable(pedalPlate(parent, name, name, size));
}

TouchAxis& gradualPedal(Element parent, Vec2 size) {
    Node& plate = pedalPlate(parent, "gradualGas", "gas", size);
    auto& pedal = plate.add<GradualPedal>();
    // The track is 9 wide and shifted by 9 from the right edge, so it stands just outside the
    // plate, 12 units shorter than it.
    Node& track = kit::place(glass(plate, "track", Vec2(9)), anchor::right, {9, 0}, {9, size.y - 12});
    pedal.level = kit::stretch(kit::image(track, "level", Sprite::circle(), kit::paletteOf(plate).accent), 2);
    pedal.level->fillStyle = Fill::FromBottom;
    return pedal;
}

TouchAxis& steeringWheel(Element parent) {
    auto& wheel = kit::sized(kit::area(parent, "wheel"), Vec2(168)).add<TouchWheel>();
    Image& rim = kit::image(wheel, "rim", picture("wheel"), Color(1, 1, 1, 0.92f));
    // The stripe is a child of the rim and therefore turns with it.
    kit::place(kit::image(rim, "stripe", Sprite::rounded(1), kit::paletteOf(rim.node()).accent), anchor::top,
               {0, -11.5f}, {7, 17});
    // The component sits on the outer node and gets just the picture to turn, so the area that
    // takes the touch stays as it is.
    wheel.picture = rim.rect();
    return wheel;
}

TouchAxis& joystick(Element parent) {
    auto& stick = glass(parent, "stick", {176, 76}).add<TouchStick>();
    kit::place(kit::icon(stick, "toLeft", icons::left, 30), anchor::left, {24, 0}, Vec2(30));
    kit::place(kit::icon(stick, "toRight", icons::right, 30), anchor::right, {-24, 0}, Vec2(30));
    // Made after the arrows, so it is drawn over them. At 68 wide in a pane of 176 it has 54 units
    // free on each side, and 4 above and below.
    stick.knob = kit::sized(kit::image(stick, "knob", picture("knob")), Vec2(68)).rect();
    return stick;
}

// A slider with three whole values, 0 to 2. The stops, the slot and the letters are all measured
// in notches, so they stay in line when `notch` changes.
Slider& gearLever(Element parent) {
    constexpr float notch = 36;
    Node& gate = glass(parent, "gear", {36, 3 * notch});
    auto& lever = gate.add<Slider>(SliderRange{0, 2, true}, Side::Top);
    // Half a notch is cut off at both ends of the gate: 108 less 36 leaves a track of 72, whose
    // ends and middle are 36 apart, just like the letters. The slot is 90 tall and so reaches 9
    // beyond the outer stops.
    Node& track = kit::stretch(kit::area(gate, "track"), {0, notch / 2});
    kit::sized(kit::image(track, "slot", Sprite::circle(), kit::paletteOf(gate).sunken), {18, 2 * notch + 18});
    lever.handle = kit::sized(kit::image(track, "knob", picture("knob")), Vec2(34)).rect();
    // Goes down by a notch per letter: D at 36, N at 0, R at -36, each then lowered by 1. The
    // letters come after the knob, so that they can be read on top of it.
    float y = notch;
    for (const char* name : {"D", "N", "R"})
        figure(gate, name, name, 13, {0, std::exchange(y, y - notch) - 1}, Vec2(22));
    return lever;
}

}  // namespace qv::instruments
