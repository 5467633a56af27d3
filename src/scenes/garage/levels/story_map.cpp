/*
 * Draws a chapter's map from the positions of its levels and builds the markers that stand on it.
 * `buildChapterMap` lays down the land, the coloured zones and the road in that order, then adds
 * an empty node at each level's position for a marker to hang on. Positions, pictures and page
 * share one 460 by 310 unit space, so coordinates go into the SVG paths unscaled.
 * `buildLevelMarker` gives a single button both an ordinary and a boss look, and its component
 * holds the parts of both.
 */
#include "scenes/garage/levels/story_map.h"

#include "scenes/garage/levels/level_screens.h"

namespace qv::levelScreens {
namespace {

// A marker's node is 46 units wide, so the boss look reaches beyond it.
constexpr float levelSize = 40, bossSize = 60;

/// An SVG path from one level to another, smooth through those between.
std::string roadBetween(const std::vector<ChapterLevel_Input>& levels, int first, int last) {
    // Clamping lets the first and last level stand in for their missing neighbours: level -1 gives
    // level 0. The list must hold at least one level.
    const auto at = [&](int level) { return levels[std::clamp<int>(level, 0, levels.size() - 1)].mapPosition; };
    const auto text = [](Vec2 point) { return fmt::format("{:.1f} {:.1f} ", point.x, point.y); };
    std::string path = "M" + text(at(first));
    // Both control points follow the line between a level's neighbours, so pieces meet without a
    // kink. For levels at x 0, 100 and 200 the first piece has its controls at 20 and 60 and ends
    // at 100; the next starts with a control at 140, as far past 100 as 60 is before it.
    // Neighbours outside `first` to `last` count too, so a short stretch follows the same curve as
    // the whole road.
    for (int i = first; i < last; ++i)
        path += "C" + text(at(i) + (at(i + 1) - at(i - 1)) / 5.f) + text(at(i + 1) - (at(i + 2) - at(i)) / 5.f) +
                text(at(i + 1));
    return path;
}

/// The same path drawn once for each set of SVG attributes.
Sprite stroked(const std::string& path, std::initializer_list<const char*> strokes) {
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", mapSize.x, mapSize.y);
    // Later strokes cover earlier ones, so callers list the widest first.
    for (const char* stroke : strokes) svg += fmt::format(R"(<path d="{}" fill="none" {}/>)", path, stroke);
    return Sprite::fromSvg(svg + "</svg>");
}

Node& disc(Node& parent, std::string name, float size, Color color) {
    Node& node = kit::sized(kit::area(parent, std::move(name)), Vec2(size));
    // Three images on one node, from back to front: shadow, shaded disc and white rim.
    node.add<Image>(Sprite::shadow(size / 2, 6), Color(0, 0, 0, 0.5f));
    node.add<Image>(Sprite::circle(), color).gradient = {Color(1), {0.85f, 0.72f, 0.7f, 1}};
    node.add<Image>(Sprite::ring(2.5f), Color(1));
    return node;
}

Node& cornerMark(Node& marker) {
    Node& mark = kit::place(doneMark(marker, "done", 16), anchor::topRight, {-4, -4}, {18, 18});
    mark.add<Image>(Sprite::ring(1.5f), Color(1));
    return mark;
}

Node& selectionRing(Node& marker) {
    // The dark ring reaches 7 units outside the marker. The light one inside it is inset by 1.5
    // and 4.5 thick, which leaves a dark edge of 1.5 outside and 1 inside.
    Image& ring = kit::stretch(kit::image(marker, "selected", Sprite::ring(7), palette.ink), -7);
    kit::stretch(kit::image(ring, "light", Sprite::ring(4.5f), palette.selection), 1.5f);
    return ring.node();
}

void buildOrdinaryLook(SLevelBtn_Input& button) {
    Node& marker = disc(button.node(), "ordinary", levelSize, palette.accent);
    button.LevelNormal_Obj = marker;
    button.Select_Flow.push_back(selectionRing(marker));
    button.Level_Txt = kit::label(marker, "number").setSize(19).setBold().setColor(palette.ink);
    button.LevelN_IsComplete = cornerMark(marker);
    // Added after the number so that it covers it, and inset by 2 so that the marker's white rim
    // stays in view.
    Image& cover = kit::stretch(kit::image(marker, "locked", Sprite::circle(), rgb(0x46536b)), 2);
    button.LevelN_IsLocked = cover.node();
    cover.node().add<Label>(Text(), TextStyle{.size = 18, .color = rgb(0xd5deea)}).setIcon(icons::lock);
}

void buildBossLook(SLevelBtn_Input& button) {
    // Raised by 10 so that its bottom lies 30 - 10 = 20 units below the centre, level with the
    // ordinary disc of radius 20. The plate with the stars then suits both looks.
    Node& marker =
        kit::place(disc(button.node(), "boss", bossSize, palette.bad), anchor::center, {0, 10}, Vec2(bossSize));
    button.LevelBoss_Obj = marker;
    button.Select_Flow.push_back(selectionRing(marker));
    button.BossIcon = kit::stretch(kit::image(marker, "portrait"), 3);
    button.LevelB_IsComplete = cornerMark(marker);
    button.LevelB_IsLocked =
        kit::place(disc(marker, "locked", 22, rgb(0x46536b)), anchor::topRight, {-6, -6}, {22, 22});
    kit::icon(*button.LevelB_IsLocked, "lock", icons::lock, 12);
    Image& ribbon = kit::image(marker, "ribbon", Sprite::circle(), rgb(0xc22f2c));
    button.BossName_Txt = kit::label(kit::place(ribbon, anchor::top, {0, 7}, {52, 19}), "name").setSize(11).setBold();
}

}  // namespace

LevelChapter_M& buildChapterMap(Node& page, const StoryChapters_Input& chapter) {
    const auto& levels = chapter.ListOf_ChapterLevels;
    const int last = int(levels.size()) - 1;
    auto& map = page.add<LevelChapter_M>();
    map.ListOf_Levels.resize(levels.size());

    kit::image(page, "land", chapter.map).fit = Fit::Stretch;
    // Each zone joins a pair of levels and belongs to the first of them. With six levels the zones
    // are 0-1, 2-3 and 4-5; with five, level 4 has none, and odd levels never get one.
    for (int level = 0; level < last; level += 2) {
        const Sprite district = stroked(roadBetween(levels, level, level + 1),
                                        {R"(stroke="#fff" stroke-width="62" stroke-linecap="round" opacity="0.35")",
                                         R"(stroke="#fff" stroke-width="22" opacity="0.9")"});
        map.ListOf_Levels[level].ListOf_ChapterZone = kit::image(page, "zone", district, chapter.Zone_DefColor);
    }
    // The 14-unit light stroke shows 1.5 units at either side of the 11-unit dark one, with the
    // dashes on top.
    kit::image(page, "road",
               stroked(roadBetween(levels, 0, last),
                       {R"(stroke="#f5f0e1" stroke-width="14")", R"(stroke="#3a3f4d" stroke-width="11")",
                        R"(stroke="#ffe9b0" stroke-width="1.3" stroke-dasharray="6 6")"}));
    for (int level = 0; level <= last; ++level) {
        const Vec2 at = levels[level].mapPosition;
        // A node without size, so a marker centred on it stands on the level's point. Map
        // positions count downwards from the top left, hence the minus.
        map.ListOf_Levels[level].ListOf_LevelPos =
            kit::place(kit::area(page, "place"), anchor::topLeft, {at.x, -at.y}, Vec2(0));
    }
    return map;
}

void buildLevelMarker(Node& node) {
    auto& button = kit::sized(node, Vec2(levelSize + 6)).add<SLevelBtn_Input>();
    node.add<Image>(Sprite::circle(), Color(0));
    onTap(button, &SLevelBtn_Input::SLevelBtnClickAction);

    // The order matters: both calls append to `Select_Flow`, so entry 0 is the ordinary ring and
    // entry 1 the boss's.
    buildOrdinaryLook(button);
    buildBossLook(button);
    // The boss disc is larger than the button's own node, so the looks have to take input
    // themselves for taps near its rim.
    for (const auto& look : {button.LevelNormal_Obj, button.LevelBoss_Obj}) look->get<Image>()->blocksInput = true;

    Image& plate = kit::image(node, "races", Sprite::circle(), withAlpha(palette.panel, 1));
    kit::place(plate, anchor::bottom, {0, -2}, {42, 15});
    for (int race = 0; race < ChapterLevel_Input::mostRaces; ++race) {
        Image& slot = kit::image(plate, fmt::format("star{}", race + 1), Sprite::circle(), rgb(0x46536b));
        // From right to left: races 0, 1 and 2 stand at 12, 0 and -12, which centres a row of
        // three.
        kit::place(slot, anchor::center, {12 - 12 * race, 0}, {6, 6});
        // The list holds the star and not its grey slot, so a hidden star leaves the slot as an
        // empty place.
        button.RaceCompleteStep.push_back(kit::icon(slot, "won", icons::star, 12).setColor(palette.gold).node());
    }
    Image& alert = kit::image(node, "reward", Sprite::circle(), palette.bad);
    kit::icon(kit::place(alert, anchor::topLeft, {3, -5}, {20, 20}), "gift", icons::gift, 13);
    button.WarningIcon = alert.node();
}

}  // namespace qv::levelScreens
