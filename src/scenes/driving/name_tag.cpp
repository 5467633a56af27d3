/*
 * Builds a tag with a racer's picture, name and place on a small canvas of its own. nameTag()
 * returns just the recipe; once it is run on a node, the PlayerName_InputUi there holds the parts
 * to fill in.
 */
#include "scenes/driving/name_tag.h"

#include "driving/race/player_name_input_ui.h"
#include "engine/ui/canvas.h"
#include "engine/ui/follower.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/racer_name.h"

namespace qv {
namespace {

constexpr float heightOverRoad = 2.05f;  ///< Metres.
constexpr float longestName = 92;  ///< Canvas units: beyond, a name is cut short, and a tag stays as wide as a car.

void buildNameTag(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    node.add<Canvas>(-1);
    node.add<Group>();
    // The width of 0 is no mistake in the layout: the row hugs its contents, and just the height
    // of 22 is fixed.
    Node& plate = kit::sized(kit::row(node, "plate", {.spacing = 4, .padding = {2, 0}, .hugs = true}), {0, 22});
    plate.add<Follower>(node, Vec3(0, heightOverRoad, 0)).makesWay = true;
    plate.add<Image>(Sprite::circle(), withAlpha(palette.panel, 0.78f));

    auto& tag = node.add<PlayerName_InputUi>();
    // With the pivot at the bottom, the plate stands on the point it follows and grows upwards and
    // sideways from it.
    tag.PlayerNameUI = rectOf(plate).setPivot(anchor::bottom);
    tag.PayerProfile = kit::sized(kit::image(plate, "avatar"), Vec2(19));
    tag.PlayerName_Txt = racerName(kit::label(plate, "name").setSize(11)).hug(Label::Hug::Width, longestName);
    Image& disc = kit::sized(kit::image(plate, "disc", Sprite::circle(), palette.accent), Vec2(18));
    tag.PlayerPosition_Txt = kit::label(disc, "place").setSize(11).setBold().setColor(palette.ink);
}

}  // namespace

Template nameTag() {
    return {"nameTag", buildNameTag};
}

}  // namespace qv
