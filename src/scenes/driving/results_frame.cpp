/*
 * Assembles the results screen as one hidden tree and hands it out in two ways. Pictures that
 * depend on the outcome go into the caller's ResultsDecor, while the nodes and buttons that the
 * caller fills, wires or animates come back in ResultsFrame. The pictures start without sprites;
 * resultsLook() makes a set of sprites for one metal, and applying it is left to the owner of the
 * decor. The caller then fills the panel, for example with rows from resultsTile(). Both
 * structures refer into the tree, so they are of use only while its nodes exist.
 */
#include "scenes/driving/results_frame.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"

namespace qv {
namespace {

constexpr float ribbonLean = -16;     ///< Degrees.
constexpr float ribbonLength = 1200;  ///< Enough to cross the highest screen.
constexpr float ribbonBorder = 14;    ///< Of the pictures, in their own units.

// The image has no sprite yet, so its size comes from the caller and not from a picture.
Image& stretched(Node& parent, std::string name, Vec2 corner, Vec2 position, Vec2 size) {
    return kit::place(kit::area(parent, std::move(name)).add<Image>(), corner, position, size);
}

// Leaning by 16 degrees, a band of 1200 still spans about 1153 units of height, as 1200 times cos
// 16° shows.
Image& ribbon(Node& stage, std::string name, Vec2 corner, float width, float alpha) {
    Image& band = stretched(stage, std::move(name), corner, Vec2(0), {width, ribbonLength});
    band.rect().setAngle(ribbonLean);
    band.setAlpha(alpha);
    return band;
}

void buildTitle(Node& stage, ResultsDecor& decor) {
    // The node has no size: it is a common origin for the three lights, which are centred on it.
    Node& lights = kit::place(kit::area(stage, "lights"), anchor::topLeft, {566, -92}, Vec2(0));
    decor.Light1_Icon = stretched(lights, "light1", anchor::center, Vec2(0), {70, 4});
    decor.Light2_Icon = stretched(lights, "light2", anchor::center, Vec2(0), {380, 5});
    decor.Light3_Icon = stretched(lights, "light3", anchor::center, Vec2(0), {70, 4});
    decor.TitleState_Icon = stretched(stage, "banner", anchor::topLeft, {562, -60}, {340, 64});
    Label& title = kit::title(*decor.TitleState_Icon, "title").setSize(28).setColor(kit::paletteOf(stage).ink);
    // The margins keep the text off the ends of the banner: 340 less 48 on each side leaves 244
    // for the title.
    decor.titleLabel = kit::stretch(title, {48, 2, 48, 9});
}

// The glow is added before the picture and so lies behind it. At 250 against 164 it shows 43 units
// beyond the cup at each side, and as a child of the cup it moves along.
Rect& buildCup(Node& stage, ResultsDecor& decor) {
    Node& cup = kit::place(kit::area(stage, "cup"), anchor::topLeft, {224, -142}, Vec2(164));
    decor.Light4_Icon = stretched(cup, "glow", anchor::center, {0, 10}, Vec2(250));
    decor.Light4_Icon->setAlpha(0.6f);
    decor.LeftRobonCup_Icon = kit::image(cup, "picture");
    return rectOf(cup);
}

// Puts a small chip with an icon and a count at the left end of the button. Returns the count's
// label, still empty, for the caller to fill.
Label& buildTireCost(Button& button) {
    const Color ink = kit::paletteOf(button.node()).ink;
    Node& chip = kit::pin(kit::area(button, "tires"), anchor::left, {7, 0}, {48, 30});
    chip.add<Image>(Sprite::rounded(7), withAlpha(ink, 0.16f));
    auto& caption = chip.add<kit::Caption>();
    caption.picture = kit::icon(chip, "icon", icons::rim, 16).setColor(ink).rect();
    caption.label = kit::label(chip, "count").setBold().setColor(ink);
    return *caption.label;
}

}  // namespace

// Builds from back to front: shade, glow, stage with ribbons, title, cup and panel, then the
// buttons. `decor` must outlive this call, as its fields are filled in along the way.
ResultsFrame buildResultsFrame(Node& canvas, std::string name, ResultsDecor& decor,
                               std::function<void(ResultsCommand)> command) {
    Node& root = kit::area(canvas, std::move(name));
    root.hide();
    Group& shade = kit::shade(root, "shade");
    Image& glow = kit::dock(kit::image(root, "glow", {}, kit::paletteOf(root).backdrop), Side::Bottom, 130);
    // Makes one end of the gradient transparent, so that the glow fades out instead of ending in a
    // hard edge.
    glow.gradient.from.a = 0;

    Node& stage = kit::sized(kit::area(root, "stage"), Canvas::referenceSize);
    Image& rightRibbon = ribbon(stage, "rightRibbon", anchor::bottomRight, 150, 0.05f);
    decor.LeftRobonLight_Icon = ribbon(stage, "stripe", anchor::topLeft, 28, 0.85f);
    decor.LeftRobon_Icon = ribbon(stage, "ribbon", anchor::topLeft, 200, 1);
    decor.LeftRobon_Icon->gradient = {Color(1), {0.45f, 0.45f, 0.5f, 1}};
    buildTitle(stage, decor);
    Rect& cup = buildCup(stage, decor);

    Node& panel = kit::place(kit::panel(stage, "panel"), anchor::bottomRight, Vec2(0), {440, 216});
    // A pivot outside the panel: 0.05 of 440 puts it 22 units left of the edge, and scaling or
    // turning acts about that point.
    rectOf(panel).setPivot({-0.05f, 0.42f});
    panel.add<Stack>(Side::Top, LayoutStyle{.spacing = 6, .padding = 12});

    // The buttons are children of the root and not of the stage, so they keep to the corners of
    // the real screen whatever its proportions. Each action holds its own copy of `command`, which
    // lets them outlive this call.
    const auto button = [&](kit::ButtonSpec spec, ResultsCommand id, Vec2 corner, float width) -> Button& {
        spec.action = [command, id] { command(id); };
        return kit::place(kit::button(root, std::move(spec)), corner, Vec2(0), {width, 44});
    };
    Button& garage = button({"garage", icons::garage, "گاراژ"}, ResultsCommand::Garage, anchor::bottomLeft, 190);
    Button& restart = button({"restart", icons::restart, "تلاش دوباره", {}, kit::Primary}, ResultsCommand::Restart,
                             anchor::bottomRight, 250);
    // Starts at the same corner, offset and size as the restart button. Their final places come
    // from the animation.
    Button& next = button({"next", icons::flag, "مرحلهٔ بعد", {}, kit::Primary}, ResultsCommand::NextLevel,
                          anchor::bottomRight, 250);
    garage.bindKey(Key::Escape);
    // The values follow the order in which ResultsFrame declares its members. Since all of those
    // are references, each needs a value here. The glow gets its Group, and the restart button its
    // tire chip, only in this statement.
    return {root,   stage,   shade, glow.node().add<Group>(), rightRibbon.rect(), cup, panel,
            garage, restart, next,  buildTireCost(restart)};
}

// The two long bands are sliced: their outer 14 units keep their shape while the middle stretches,
// so the ends survive a length of 1200.
ResultsLook resultsLook(Text title, std::string_view emblem, const Metal& metal) {
    return {.title = std::move(title),
            .TitleIcon = medalArt("banner", metal),
            .LightIcon = medalArt("light", metal),
            .RobonIcon = medalArt("ribbon", metal).sliced(ribbonBorder),
            .RobonLightIcon = medalArt("stripe", metal).sliced(ribbonBorder),
            .CupIcon = medalArt(emblem, metal)};
}

Node& resultsTile(Node& parent, std::string name, Text caption) {
    Node& tile = kit::grow(kit::row(parent, std::move(name), {.padding = {12, 0}}));
    tile.add<Image>(Sprite::rounded(kit::controlRadius), kit::paletteOf(tile).sunken);
    kit::note(tile, "caption", std::move(caption));
    return tile;
}

}  // namespace qv
