/*
 * Builds the front of a card in two sizes from one set of parts. commonParts creates the images
 * and labels and stores them in a CardFace, then the function for each size places them. Nothing
 * here depends on a particular card: the frame starts as bronze and the bonus hidden until the
 * CardFace is given a card to show.
 */
#include "scenes/garage/cards/card_faces.h"

#include "scenes/kit/displays.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr Vec2 starsShape{5, 1};

// The parts form a file name, so gold with the suffix _small becomes
// pictures/cards/gold_small.svg.
Sprite picture(std::string_view name, std::string_view suffix = "") {
    return Sprite::svg(fmt::format("pictures/cards/{}{}.svg", name, suffix));
}

/// What both sizes have. The caller places the picture, the stars and the percentage.
CardFace& commonParts(Node& node, std::string_view frameSuffix) {
    auto& face = node.add<CardFace>();
    face.Bg_Sprites = {picture("bronze", frameSuffix), picture("silver", frameSuffix), picture("gold", frameSuffix)};
    face.Upgrades_Sprites = statIcons;
    face.BG_Image = kit::image(node, "frame", face.Bg_Sprites[0]);
    face.ItemIcon_Image = kit::image(node, "picture", TexturePtr());
    // The same stars are drawn twice: a faint row that stays whole, and a bright one inside it
    // that serves as the slider. The unlit stars remain visible where the bright row is cut off.
    Image& unlit = kit::image(node, "stars", picture("stars"), {0.8f, 0.85f, 1, 0.16f});
    face.Stars_Slider = kit::image(unlit, "lit", picture("stars"));
    face.Upgradble_Obj = kit::image(node, "bonus", Sprite::circle(), rgb(0x0c5a34)).node();
    face.Upgradble_Obj->add<Image>(Sprite::ring(0.8f), palette.good);
    face.UpgradeDarsad_Txt = kit::label(*face.Upgradble_Obj, "percent").setBold();
    face.Upgradble_Obj->hide();
    return face;
}

}  // namespace

CardFace& cardFace(kit::Element parent, std::string name, float zoom) {
    CardFace& face = commonParts(kit::sized(kit::area(parent, std::move(name)), cardFaceSize * zoom), "");
    // Scales position and size together, so the numbers below are for a card of 72 by 100. At zoom
    // 1.5 the card is 108 by 150 and its picture 84 wide. Font and icon sizes do not pass through
    // here and are multiplied separately.
    const auto put = [zoom](kit::Element part, Vec2 anchor, Vec2 position, Vec2 size) {
        kit::place(part, anchor, position * zoom, size * zoom);
    };
    put(*face.ItemIcon_Image, anchor::top, {0, -38}, Vec2(56));
    put(kit::frameOf(*face.Stars_Slider), anchor::bottom, {0, 10}, starsShape * 8.5f);
    face.ItemName_Txt = kit::label(face, "name").setSize(9.5f * zoom).setBold().setColor(palette.ink);
    put(*face.ItemName_Txt, anchor::bottom, {0, 24}, {64, 15});

    put(*face.Upgradble_Obj, anchor::topLeft, {22, -8}, {44, 13});
    put(face.UpgradeDarsad_Txt->setSize(8.5f * zoom), anchor::left, {27.5f, 0}, {29, 13});
    face.upgradeIcon = kit::icon(*face.Upgradble_Obj, "stat", icons::engine, 9 * zoom);
    put(*face.upgradeIcon, anchor::left, {8, 0}, Vec2(9));
    return face;
}

// Leaves ItemName_Txt and upgradeIcon unassigned, since this size shows neither a name nor a stat
// icon. The percentage is therefore alone in its badge.
CardFace& smallCardFace(kit::Element parent, std::string name) {
    CardFace& face = commonParts(kit::area(parent, std::move(name)), "_small");
    kit::stretch(*face.ItemIcon_Image, {6, 4, 6, 9});
    kit::place(kit::frameOf(*face.Stars_Slider), anchor::bottom, {0, 7}, starsShape * 6.5f);
    kit::place(*face.Upgradble_Obj, anchor::top, {0, -2}, {36, 13});
    face.UpgradeDarsad_Txt->setSize(9);
    return face;
}

Sprite cardBack() {
    return picture("back");
}

}  // namespace qv
